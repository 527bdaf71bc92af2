// SPDX-License-Identifier: GPL-3.0-or-later
#include "DragDrop.h"

#include "Accessibility.h"
#include "Keyboard.h"
#include "Properties.h"

#include <QApplication>
#include <QKeyEvent>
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
    , m_navigation(new KeyboardNavigation(area))
    , m_targetRing(new Ring(area, QStringLiteral("targetRing")))
{
}

void DragDrop::setDragSource(QWidget *control, bool automatic)
{
    if (automatic) {
        m_sources.insert(control);
        if (!m_sourceOrder.contains(control))
            m_sourceOrder.append(control);
        control->setFocusPolicy(Qt::StrongFocus);
        updateSources();
        connect(control, &QObject::destroyed, this, &DragDrop::forget, Qt::UniqueConnection);
    } else {
        m_sources.remove(control);
        m_sourceOrder.removeAll(control);
        control->removeEventFilter(this);
        const bool hadFocus = control->hasFocus();
        control->setFocusPolicy(Qt::NoFocus);
        updateSources();
        // The focus goes on to the next source instead of staying on one that is done.
        if (hadFocus) {
            const QList<QWidget *> order = readingOrder(m_sourceOrder);
            if (!order.isEmpty())
                order.first()->setFocus(Qt::OtherFocusReason);
        }
    }
}

void DragDrop::updateSources()
{
    m_navigation->setControls(m_sourceOrder);
    // Installed again after the navigation's, so that a drag sees the keys first.
    for (QWidget *source : std::as_const(m_sourceOrder))
        source->installEventFilter(this);
}

void DragDrop::setCarriedName(QWidget *source, const QString &name)
{
    m_carriedNames.insert(source, name);
}

QString DragDrop::carriedName(QWidget *source) const
{
    const QString name = m_carriedNames.value(source);
    return name.isEmpty() ? toolkit::property(source, "Caption").toString() : name;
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
    if (type == QEvent::KeyPress && m_sources.contains(watched))
        return keyPressed(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
    if (type == QEvent::FocusOut && m_keyboardDrag && watched == m_source)
        putBack(); // the child went elsewhere: nothing is dropped behind their back
    if (m_keyboardDrag) {
        if (type != QEvent::MouseButtonPress)
            return false;
        putBack(); // the hand on the mouse takes over from the keys
    }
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
    emit pickedUp(source);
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
        deliver(target, source, globalPosition);
}

void DragDrop::deliver(QWidget *target, QWidget *source, QPoint globalPosition)
{
    // Mouse and keyboard drops alike end here.
    emit dropped(target, arrayIndex(target), source, target->mapFromGlobal(globalPosition));
}

bool DragDrop::keyPressed(QWidget *watched, const QKeyEvent *key)
{
    const bool plain = (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
    const bool put = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!m_keyboardDrag) {
        if (!put || !plain || m_dragging)
            return false;
        pickUp(watched);
        return true;
    }
    if (!plain)
        return true;
    const QList<QWidget *> targets = shownTargets();
    const auto at = targets.indexOf(m_target.data());
    switch (key->key()) {
    case Qt::Key_Escape:
        putBack();
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QWidget *target = m_target;
        QPointer<QWidget> source = m_source;
        const QString saidBefore = m_sourceDescription;
        const QString sayingNow = source ? source->accessibleDescription() : QString();
        endKeyboardDrag();
        if (target && source)
            deliver(target, source, target->mapToGlobal(target->rect().center()));
        // The window says the drop's outcome on the piece; only when it said nothing does the
        // piece go back to its description, so that a listener hears one change, not two.
        if (source && source->accessibleDescription() == sayingNow)
            source->setAccessibleDescription(saidBefore);
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (targets.isEmpty())
            return true;
        const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        const auto count = targets.size();
        consider(targets[((at < 0 ? (back ? 0 : -1) : at) + (back ? count - 1 : 1)) % count]);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        QList<QWidget *> others = targets;
        others.removeAll(m_target.data());
        const QRect from = m_target ? QRect(m_target->mapTo(m_area, QPoint(0, 0)), m_target->size())
                                    : m_outline->geometry();
        if (QWidget *next = nearestInDirection(from, others, key->key(), m_area))
            consider(next);
        return true;
    }
    default:
        return true; // other keys wait until the drag is over
    }
}

void DragDrop::pickUp(QWidget *source)
{
    m_dragging = true;
    m_keyboardDrag = true;
    m_source = source;
    m_startOutline = QRect(source->mapTo(m_area, QPoint(0, 0)), source->size());
    m_outline->setGeometry(m_startOutline);
    m_outline->raise();
    m_outline->show();
    emit pickedUp(source);
    m_sourceDescription = source->accessibleDescription();
    // Said as one sentence with the first place: a second announcement straight after
    // would cut the first one off.
    const QString said = tr("Preso: %1. Con le frecce o il tasto Tab scegli dove metterlo, con Invio lo lasci, con Esc lo rimetti a posto.")
                                 .arg(carriedName(source));
    const QList<QWidget *> targets = shownTargets();
    if (targets.isEmpty())
        announce(source, said);
    else
        consider(targets.first(), said);
}

void DragDrop::consider(QWidget *target, const QString &before)
{
    m_target = target;
    const QPoint corner = target->mapTo(m_area, QPoint(0, 0));
    m_outline->move(corner);
    m_outline->raise();
    m_targetRing->surround(QRect(corner, target->size()));
    const QString name = target->accessibleName().isEmpty()
                             ? toolkit::property(target, "Caption").toString()
                             : target->accessibleName();
    if (m_source)
        announce(m_source, before.isEmpty() ? name : before + QLatin1Char(' ') + name);
}

void DragDrop::putBack()
{
    QWidget *source = m_source;
    endKeyboardDrag();
    if (source)
        announce(source, m_sourceDescription);
}

void DragDrop::endKeyboardDrag()
{
    m_keyboardDrag = false;
    m_dragging = false;
    m_target = nullptr;
    m_targetRing->surround(QRect());
    m_outline->hide();
    m_source = nullptr;
}

QList<QWidget *> DragDrop::shownTargets() const
{
    QList<QWidget *> shown;
    for (QWidget *child : m_area->findChildren<QWidget *>())
        if (m_targets.contains(child) && child->isVisible())
            shown.append(child);
    return readingOrder(shown);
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
    m_carriedNames.remove(control);
    m_sourceOrder.removeIf([control](QWidget *source) { return source == control; });
}

} // namespace toolkit
