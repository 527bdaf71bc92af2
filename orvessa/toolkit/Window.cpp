// SPDX-License-Identifier: GPL-3.0-or-later
#include "Window.h"

#include "Twips.h"
#include "WindowRegistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QVBoxLayout>

namespace toolkit {

Window::Window(const QString &name)
    : m_name(name)
    , m_layout(new QVBoxLayout(this))
    , m_client(new QWidget(this))
{
    setObjectName(name);
    setWindowTitle(QString());
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_client);
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setAutoFillBackground(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void Window::setClientWidget(QWidget *client)
{
    const QSize size = m_client->minimumSize();
    // The layout hands back the item that held the old area; it is ours to delete.
    delete m_layout->replaceWidget(m_client, client);
    delete m_client;
    m_client = client;
    m_client->setParent(this);
    m_client->setAutoFillBackground(true);
    if (!size.isEmpty())
        m_client->setFixedSize(size);
    if (m_background.isValid())
        setBackgroundColour(m_background);
}

void Window::setClientSizeTwips(int width, int height)
{
    m_client->setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

QAction *Window::addMenuCommand(const QString &objectName, const QString &caption)
{
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        m_menuBar->setNativeMenuBar(false);
        m_layout->setMenuBar(m_menuBar);
    }
    QAction *command = m_menuBar->addAction(caption);
    command->setObjectName(objectName);
    const QString trimmed = caption.trimmed();
    if (!trimmed.isEmpty() && trimmed.front().isLetter())
        command->setShortcut(QKeySequence(QStringLiteral("Alt+") + trimmed.front().toUpper()));
    return command;
}

void Window::setBackgroundColour(const QColor &colour)
{
    m_background = colour;
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, colour);
    m_client->setPalette(palette);
    m_client->update();
}

bool Window::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        emit activated();
    return QWidget::event(event);
}

void Window::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QAbstractButton *>(focusWidget());
    if (enter && button && button->isEnabled() && isAncestorOf(button)) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Window::closeEvent(QCloseEvent *event)
{
    // Closed from the title bar: the window goes, with none of its own reactions.
    event->accept();
    windows().close(this);
}

} // namespace toolkit
