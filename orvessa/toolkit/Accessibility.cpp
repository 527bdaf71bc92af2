// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

namespace toolkit {

namespace {

// An empty spot in a window that a screen reader hears as a notification: each time it is
// shown, the reader says its name, whatever has the focus. It takes no room and no input.
class Notice : public QWidget
{
    Q_OBJECT
public:
    explicit Notice(QWidget *window)
        : QWidget(window)
    {
        setObjectName(QStringLiteral("screenReaderNotice"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }

    void say(const QString &text)
    {
        setAccessibleName(text);
        hide();
        show();
    }
};

QAccessibleInterface *noticeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("toolkit::Notice") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

Notice *noticeOf(QWidget *window)
{
    if (auto *notice = window->findChild<Notice *>(QString(), Qt::FindDirectChildrenOnly))
        return notice;
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(noticeInterface);
        factoryInstalled = true;
    }
    return new Notice(window);
}

} // namespace

void describe(QWidget *control, const QString &name, const QString &description)
{
    control->setAccessibleName(name);
    if (!description.isEmpty())
        control->setAccessibleDescription(description);
}

void announce(QWidget *control, const QString &text)
{
    // The toolkit has no announcement event of its own: a changed description on a shown
    // control is what screen readers pick up and read. A new description sends the change
    // by itself; the same text again would send nothing, so its change is sent here: once
    // either way, for a screen reader says every change it hears.
    if (control->accessibleDescription() != text) {
        control->setAccessibleDescription(text);
    } else {
        QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    // Qt 6.4 sends that change with the control in place of the new text, and Orca 43 says
    // nothing of it; what it does say at once is a notification being shown. So the
    // control with the focus also says the text that way.
    if (!text.isEmpty() && control == QApplication::focusWidget())
        noticeOf(control->window())->say(text);
}

} // namespace toolkit

#include "Accessibility.moc"
