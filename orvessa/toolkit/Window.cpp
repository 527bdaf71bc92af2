// SPDX-License-Identifier: GPL-3.0-or-later
#include "Window.h"

#include "Placement.h"
#include "Twips.h"
#include "WindowRegistry.h"
#include "threads/ThreadsEnd.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

namespace toolkit {

namespace {

// Properties that remember a control's designed place, font and icon size.
constexpr char DesignedGeometry[] = "orvessaDesignedGeometry";
constexpr char DesignedFont[] = "orvessaDesignedFont";
constexpr char DesignedIconSize[] = "orvessaDesignedIconSize";

// The area under the menu bar: as large as the designed client area unless the window is
// made larger or smaller, and painted in the window's background colour around the client.
class Stage : public QWidget
{
public:
    Stage(Window *window)
        : QWidget(window)
        , m_window(window)
    {
        setObjectName(QStringLiteral("stage"));
        setAutoFillBackground(true);
    }
    QSize sizeHint() const override { return m_window->designedClientSize(); }
    // Small enough for any screen a child may have; the layout shrinks with it.
    QSize minimumSizeHint() const override { return m_window->designedClientSize() / 4; }

private:
    Window *m_window;
};

// A control that takes its size from its content (the puzzle, from its picture) is told the
// scale and grows by itself; the window only moves it.
bool sizesItself(const QWidget *control)
{
    return control->metaObject()->indexOfProperty("layoutScale") >= 0;
}

void placeScaled(QWidget *control, const QRect &designed, double scale)
{
    const QRect scaled = scaledRect(designed, scale);
    if (sizesItself(control))
        control->move(scaled.topLeft());
    else
        control->setGeometry(scaled);
}

QFont scaledFont(QFont font, double scale)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * scale))));
    else
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * scale));
    return font;
}

// A wrapped text that fits its label at the designed size may not fit at another: glyphs are
// fitted to whole pixels at every size, so the lines do not grow exactly with the label. The
// text is then drawn a little smaller, just as far as needed to show every line.
void keepWrappedTextWhole(QWidget *control)
{
    auto *label = qobject_cast<QLabel *>(control);
    if (!label || !label->wordWrap() || label->font().pixelSize() <= 0)
        return;
    QFont font = label->font();
    while (font.pixelSize() > 1 && label->heightForWidth(label->width()) > label->height()) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
}

} // namespace

QList<QKeySequence> fullScreenKeys(const QList<QKeySequence> &platform)
{
    // Qt binds its full-screen key to F11 only in the Windows and KDE schemes; elsewhere
    // F11, which the README promises, would do nothing.
    QList<QKeySequence> keys{QKeySequence(Qt::Key_F11)};
    for (const QKeySequence &key : platform) {
        if (!key.isEmpty() && !keys.contains(key))
            keys.append(key);
    }
    return keys;
}

Window::Window(const QString &name)
    : m_name(name)
    , m_layout(new QVBoxLayout(this))
    , m_stage(new Stage(this))
    , m_client(new QWidget(m_stage))
{
    threads::waitAtTheEndForQtsThreads(); // windows draw pictures, in parts on Qt's threads
    setObjectName(name);
    setWindowTitle(QString());
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_stage);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setAutoFillBackground(true);
    m_stage->installEventFilter(this);
    m_client->installEventFilter(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    auto *fullScreen = new QAction(this);
    fullScreen->setObjectName(QStringLiteral("fullScreen"));
    fullScreen->setShortcuts(fullScreenKeys());
    fullScreen->setShortcutContext(Qt::WindowShortcut);
    connect(fullScreen, &QAction::triggered, this, &Window::toggleFullScreen);
    addAction(fullScreen);
}

void Window::setClientWidget(QWidget *client)
{
    delete m_client;
    m_client = client;
    m_client->setParent(m_stage);
    m_client->setAutoFillBackground(true);
    m_client->installEventFilter(this);
    if (m_background.isValid())
        setBackgroundColour(m_background);
    layOutClient();
}

void Window::setClientSizeTwips(int width, int height)
{
    m_designedSize = QSize(twipsToPixels(width), twipsToPixels(height));
    m_stage->updateGeometry();
    layOutClient();
}

QSize Window::sizeHint() const
{
    return m_layout->totalSizeHint();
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
    for (QWidget *area : {m_stage, m_client}) {
        QPalette palette = area->palette();
        palette.setColor(QPalette::Window, colour);
        area->setPalette(palette);
        area->update();
    }
}

void Window::toggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

bool Window::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        emit activated();
    if (event->type() == QEvent::Show)
        fitIntoScreen(size());   // now with the window manager's frame known
    return QWidget::event(event);
}

bool Window::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_stage && event->type() == QEvent::Resize)
        layOutClient();
    // A double click on the background itself, not on a control standing on it, is the
    // child's way to full screen and back: no menu to find, nothing added to the layout.
    if ((watched == m_stage || watched == m_client) && event->type() == QEvent::MouseButtonDblClick) {
        auto *area = static_cast<QWidget *>(watched);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        const bool bare = area == m_stage ? !m_client->geometry().contains(at) : !m_client->childAt(at);
        if (mouse->button() == Qt::LeftButton && bare) {
            toggleFullScreen();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Window::closeEvent(QCloseEvent *event)
{
    // Closed from the title bar: the window goes, with none of its own reactions.
    event->accept();
    windows().close(this);
}

void Window::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        toggleFullScreen();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QAbstractButton *>(focusWidget());
    if (enter && button && button->isEnabled() && isAncestorOf(button)) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Window::setVisible(bool visible)
{
    // Opening at the designed size unless the window was given a size before; Qt's own
    // first size would be at most two thirds of the screen.
    if (visible && !m_opened) {
        m_opened = true;
        if (!testAttribute(Qt::WA_Resized))
            fitIntoScreen(sizeHint());
    }
    QWidget::setVisible(visible);
}

void Window::openLike(const Placement &before)
{
    if (before.screen && before.screen != screen())
        setScreen(before.screen);
    const QScreen *where = screen();
    if (!where)
        return;
    // The frame is not known before the window manager has taken the window: the one around
    // the window before is the best guess. A size the window was given before stays.
    if (!testAttribute(Qt::WA_Resized))
        fitIntoScreen(sizeHint(), before.frame);
    const QRect room = where->availableGeometry();
    const QSize outer = size().grownBy(before.frame);
    const QRect frame = centredWithin(outer, before.placed ? before.centre : room.center(), room);
    move(frame.topLeft());
    // The normal place above is where the window goes back to when it leaves the state.
    setWindowState(before.state);
}

void Window::fitIntoScreen(QSize wanted)
{
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    fitIntoScreen(wanted, QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                                   frame.right() - inner.right(), frame.bottom() - inner.bottom()));
}

void Window::fitIntoScreen(QSize wanted, const QMargins &frame)
{
    // The window opens at its designed size, but never larger than the screen's free area
    // (a 2x desktop on a small screen would run it off the edges): there it opens as large
    // as fits, and the layout scales down to it.
    const QScreen *where = screen();
    if (!where || isFullScreen() || isMaximized())
        return;
    const QSize room = where->availableGeometry().size().shrunkBy(frame);
    const QSize fitted = wanted.boundedTo(room);
    if (fitted != size())
        resize(fitted);
}

void Window::layOutClient()
{
    if (m_designedSize.isEmpty())
        return;
    // Until the window is shown or given a size, its area is whatever the layout left: the
    // client stands at its designed size.
    const QSize room = isVisible() || testAttribute(Qt::WA_Resized) ? m_stage->size() : m_designedSize;
    double scale = std::min(double(room.width()) / m_designedSize.width(),
                            double(room.height()) / m_designedSize.height());
    if (!(scale > 0) || room == m_designedSize || std::abs(scale - 1.0) < 1e-9)
        scale = 1.0;
    const QSize size(std::lround(m_designedSize.width() * scale), std::lround(m_designedSize.height() * scale));
    const QPoint corner((room.width() - size.width()) / 2, (room.height() - size.height()) / 2);
    applyScale(scale);
    m_client->setGeometry(QRect(scale == 1.0 && room == m_designedSize ? QPoint(0, 0) : corner, size));
}

void Window::applyScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    emit layoutScaleChanged(scale);
    // Parents before their children, so each child's explicit font and place win.
    QList<QWidget *> controls{m_client};
    controls += m_client->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // A control not scaled before shows its designed font.
        if (!control->property(DesignedFont).isValid())
            control->setProperty(DesignedFont, control->font());
        if (const QVariant font = control->property(DesignedFont); font.isValid())
            control->setFont(scaledFont(font.value<QFont>(), scale));
        if (auto *button = qobject_cast<QAbstractButton *>(control); button && !button->icon().isNull()) {
            if (!button->property(DesignedIconSize).isValid())
                button->setProperty(DesignedIconSize, button->iconSize());
            button->setIconSize(button->property(DesignedIconSize).toSize() * scale);
        }
        if (sizesItself(control))
            control->setProperty("layoutScale", scale);
        if (const QVariant designed = control->property(DesignedGeometry); designed.isValid())
            placeScaled(control, designed.toRect(), scale);
        if (scale != 1.0)
            keepWrappedTextWhole(control);
    }
}

double layoutScale(const QWidget *control)
{
    const auto *window = control ? qobject_cast<const Window *>(control->window()) : nullptr;
    return window ? window->layoutScale() : 1.0;
}

double deviceRatio(const QWidget *control)
{
    return layoutScale(control) * control->devicePixelRatioF();
}

QRect scaledRect(const QRect &designed, double scale)
{
    if (scale == 1.0)
        return designed;
    const int left = int(std::lround(designed.left() * scale));
    const int top = int(std::lround(designed.top() * scale));
    const int right = int(std::lround((designed.left() + designed.width()) * scale));
    const int bottom = int(std::lround((designed.top() + designed.height()) * scale));
    return QRect(left, top, right - left, bottom - top);
}

void setDesignedGeometry(QWidget *control, const QRect &designed)
{
    control->setProperty(DesignedGeometry, designed);
    placeScaled(control, designed, layoutScale(control));
}

void place(QWidget *control, int left, int top, int width, int height)
{
    setDesignedGeometry(control, twipsRect(left, top, width, height));
}

QRect designedGeometry(const QWidget *control)
{
    const QVariant designed = control->property(DesignedGeometry);
    return designed.isValid() ? designed.toRect() : control->geometry();
}

} // namespace toolkit
