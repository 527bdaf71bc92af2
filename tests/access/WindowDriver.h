// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Plays the program's windows as a child at the keyboard does: every key goes to the
// control that has the focus, and a watch counts any mouse event, which must never come.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QtTest>

namespace testing {

class MouseWatch : public QObject
{
public:
    MouseWatch() { qApp->installEventFilter(this); }
    ~MouseWatch() override { qApp->removeEventFilter(this); }
    int seen = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            ++seen;
            break;
        default:
            break;
        }
        return false;
    }
};

inline bool activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// One key, to whatever has the focus (the active window when nothing has).
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(to, key, modifiers);
}

// Tab until target has the focus; false when a whole round of the window did not reach it.
inline bool tabTo(const QWidget *target, int limit = 60)
{
    for (int n = 0; n < limit && QApplication::focusWidget() != target; ++n)
        press(Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

} // namespace testing
