// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beacon.h"

#include <QEvent>

namespace toolkit {

Beacon::Beacon(QWidget *area, const QString &name)
    : QObject(area)
    , m_area(area)
    , m_ring(new Ring(area, name))
{
    m_blink.setInterval(BlinkInterval);
    connect(&m_blink, &QTimer::timeout, this, &Beacon::blink);
}

void Beacon::point(QWidget *control)
{
    if (m_target != control) {
        if (m_target)
            m_target->removeEventFilter(this);
        m_target = control;
        control->installEventFilter(this);
    }
    m_changes = 0;
    follow();
    m_blink.start();
}

void Beacon::clear()
{
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = nullptr;
    m_blink.stop();
    m_ring->surround(QRect());
}

bool Beacon::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        follow();
    return false;
}

void Beacon::follow()
{
    if (!m_target)
        return;
    // One ring's width out, so that the keyboard's ring on the same control shows inside it.
    const int gap = Ring::Thickness;
    const QRect at(m_target->mapTo(m_area, QPoint(0, 0)), m_target->size());
    const bool hidden = m_blink.isActive() && m_ring->isHidden();
    m_ring->surround(at.adjusted(-gap, -gap, gap, gap));
    if (hidden)
        m_ring->hide();
}

void Beacon::blink()
{
    ++m_changes;
    // An even number of changes ends on show: after the blink the ring stays.
    m_ring->setVisible(m_changes % 2 == 0);
    if (m_changes == Blinks)
        m_blink.stop();
}

} // namespace toolkit
