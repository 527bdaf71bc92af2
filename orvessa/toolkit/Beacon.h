// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Keyboard.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace toolkit {

// Calls the eye to one control of an area: a ring around it, outside where the keyboard's
// ring would be, that blinks for a moment and then stays, until it is cleared. It follows
// the control when the window is made larger or smaller, and, like the keyboard's ring,
// lets the pointer through, so the control stays the child's to click or drop on.
class Beacon : public QObject
{
    Q_OBJECT
public:
    // The ring is drawn in area, which must contain every control it is pointed at.
    Beacon(QWidget *area, const QString &name);

    // Rings control, blinking again from the start.
    void point(QWidget *control);
    // Takes the ring away.
    void clear();

    // The control ringed now, blinking or steady; null when there is none.
    QWidget *target() const { return m_target; }
    bool isBlinking() const { return m_blink.isActive(); }
    Ring *ring() const { return m_ring; }

    static constexpr int BlinkInterval = 250; // ms between showing and hiding
    static constexpr int Blinks = 8;          // changes before it stays: two seconds

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void blink();

    QWidget *m_area;
    Ring *m_ring;
    QPointer<QWidget> m_target;
    QTimer m_blink;
    int m_changes = 0;
};

} // namespace toolkit
