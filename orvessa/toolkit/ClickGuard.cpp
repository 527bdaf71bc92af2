// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClickGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

namespace toolkit {

// Filters left-button events of the guarded buttons, which share one record of the last click and
// one swallowing flag. A release inside a button records the click; a press on that button soon
// afterwards is eaten, and the flag carries this decision to the release.
ClickGuard::ClickGuard(QObject *parent)
    : QObject(parent)
{
}

void ClickGuard::guard(QAbstractButton *button)
{
    button->installEventFilter(this);
}

bool ClickGuard::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;

    if (type == QEvent::MouseButtonRelease) {
        // The release of an ignored press records nothing, so the interval still runs from the
        // last counted click.
        if (m_swallowing) {
            m_swallowing = false;
            return true;
        }
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (button && button->rect().contains(mouse->position().toPoint())) {
            m_lastClicked = watched;
            m_lastClickedAt = mouse->timestamp();
        }
        return false;
    }

    // With an interval of 400 and a click at 1000, a press at 1399 is ignored and one at 1400
    // counts.
    const bool again = watched == m_lastClicked
                       && mouse->timestamp() >= m_lastClickedAt
                       && mouse->timestamp() - m_lastClickedAt
                              < quint64(QApplication::doubleClickInterval());
    if (type == QEvent::MouseButtonDblClick)
        return again || m_swallowing; // the second press of a pair, already decided
    if (!again)
        return false;
    m_swallowing = true;
    ++m_ignored;
    return true;
}

} // namespace toolkit
