// SPDX-License-Identifier: GPL-3.0-or-later
#include "DragDrop.h"

#include "Properties.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace toolkit {

namespace {

// The rectangle that follows the pointer: a frame of black and white dashes, seen on any
// background, that the pointer passes through as if it were not there.
class DragOutline : public QWidget
{
public:
    explicit DragOutline(QWidget *area)
        : QWidget(area)
    {
        setObjectName(QStringLiteral("dragOutline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (const QRect &ring : {rect().adjusted(0, 0, -1, -1), rect().adjusted(1, 1, -2, -2)}) {
            painter.setPen(Qt::white);
            painter.drawRect(ring);
            painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
            painter.drawRect(ring);
        }
    }
};

} // namespace

DragDrop::DragDrop(QWidget *area)
    : QObject(area)
    , m_area(area)
    , m_outline(new DragOutline(area))
{
}

void DragDrop::setDragSource(QWidget *control, bool automatic)
{
    if (automatic) {
        m_sources.insert(control);
        control->installEventFilter(this);
        connect(control, &QObject::destroyed, this, &DragDrop::forget, Qt::UniqueConnection);
    } else {
        m_sources.remove(control);
        control->removeEventFilter(this);
    }
}

void DragDrop::setDropTarget(QWidget *control, bool takesDrops)
{
    if (takesDrops) {
        m_targets.insert(control);
        connect(control, &QObject::destroyed, this, &DragDrop::forget, Qt::UniqueConnection);
    } else {
        m_targets.remove(control);
    }
}

bool DragDrop::isDragSource(const QWidget *control) const
{
    return m_sources.contains(control);
}

bool DragDrop::isDropTarget(const QWidget *control) const
{
    return m_targets.contains(control);
}

QRect DragDrop::outline() const
{
    return m_dragging ? m_outline->geometry() : QRect();
}

bool DragDrop::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    // While a drag goes on every widget's mouse events pass here; the window's own
    // (untranslated) copies and other windows' events are left alone.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_area->window())
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint global = mouse->globalPosition().toPoint();

    if (!m_dragging) {
        if (type != QEvent::MouseButtonPress || mouse->button() != Qt::LeftButton
            || !m_sources.contains(widget))
            return false;
        begin(widget, global);
        return true;
    }
    if (type == QEvent::MouseMove) {
        follow(global);
        return true;
    }
    if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        finish(global);
        return true;
    }
    return false;
}

void DragDrop::begin(QWidget *source, QPoint globalPosition)
{
    m_dragging = true;
    m_source = source;
    m_pressedAt = globalPosition;
    m_startOutline = QRect(m_area->mapFromGlobal(source->mapToGlobal(QPoint(0, 0))), source->size());
    m_outline->setGeometry(m_startOutline);
    m_outline->raise();
    m_outline->show();
    // After the press the moves and the release go to the source (the pointer's grab), or
    // to whatever widget lies under the pointer when they are sent there directly: watching
    // the whole application catches them either way.
    qApp->installEventFilter(this);
}

void DragDrop::follow(QPoint globalPosition)
{
    m_outline->move(m_startOutline.topLeft() + (globalPosition - m_pressedAt));
}

void DragDrop::finish(QPoint globalPosition)
{
    qApp->removeEventFilter(this);
    m_outline->hide();
    m_dragging = false;
    QWidget *source = m_source;
    m_source = nullptr;
    if (!source)
        return; // the dragged control went away during the drag
    if (QWidget *target = targetAt(globalPosition))
        emit dropped(target, arrayIndex(target), source, target->mapFromGlobal(globalPosition));
}

QWidget *DragDrop::targetAt(QPoint globalPosition) const
{
    // The outline lets the pointer through, so the topmost control under it answers; a part
    // of a control (a child widget) answers for the control it belongs to.
    QWidget *control = m_area->childAt(m_area->mapFromGlobal(globalPosition));
    while (control && control != m_area && !m_targets.contains(control))
        control = control->parentWidget();
    return control == m_area ? nullptr : control;
}

void DragDrop::forget(QObject *control)
{
    m_sources.remove(control);
    m_targets.remove(control);
}

} // namespace toolkit
