// SPDX-License-Identifier: GPL-3.0-or-later
#include "Keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace toolkit {

Ring::Ring(QWidget *area, const QString &name)
    : QWidget(area)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Ring::surround(const QRect &rect)
{
    if (rect.isEmpty()) {
        hide();
        return;
    }
    setGeometry(rect.adjusted(-Thickness, -Thickness, Thickness, Thickness));
    // Only the band is the ring's own; inside it the control stays untouched.
    const QRegion outer(0, 0, width(), height());
    setMask(outer.subtracted(QRegion(Thickness, Thickness, width() - 2 * Thickness,
                                     height() - 2 * Thickness)));
    raise();
    show();
    update();
}

void Ring::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor(255, 230, 0));
    painter.fillRect(rect().adjusted(Thickness - 1, Thickness - 1, 1 - Thickness, 1 - Thickness), Qt::black);
}

namespace {

// How much more a step along an arrow's direction counts than a step across it, squared
// each: a place straight ahead wins over one nearer but off to the side.
constexpr qint64 AlongWeight = 13;

QRect rectIn(const QWidget *control, QWidget *space)
{
    return QRect(control->mapTo(space, QPoint(0, 0)), control->size());
}

} // namespace

QList<QWidget *> readingOrder(QList<QWidget *> controls)
{
    // Centres closer than this in height are read as one row.
    constexpr int RowTolerance = 8;
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget *a, const QWidget *b) {
        const QPoint ca = a->mapToGlobal(a->rect().center());
        const QPoint cb = b->mapToGlobal(b->rect().center());
        if (std::abs(ca.y() - cb.y()) > RowTolerance)
            return ca.y() < cb.y();
        return ca.x() < cb.x();
    });
    return controls;
}

QWidget *nearestInDirection(const QRect &from, const QList<QWidget *> &candidates, int key,
                            QWidget *parentSpace)
{
    const QPoint origin = from.center();
    QWidget *best = nullptr;
    bool bestInBeam = false;
    qint64 bestScore = std::numeric_limits<qint64>::max();
    for (QWidget *candidate : candidates) {
        const QPoint d = rectIn(candidate, parentSpace).center() - origin;
        qint64 along = 0, across = 0;
        switch (key) {
        case Qt::Key_Left: along = -d.x(); across = d.y(); break;
        case Qt::Key_Right: along = d.x(); across = d.y(); break;
        case Qt::Key_Up: along = -d.y(); across = d.x(); break;
        case Qt::Key_Down: along = d.y(); across = d.x(); break;
        default: return nullptr;
        }
        if (along <= 0)
            continue;
        // Within 45 degrees of the key's direction: in its beam.
        const bool inBeam = std::abs(across) <= along;
        if (bestInBeam && !inBeam)
            continue;
        // Outside the beam, where nothing lies ahead, the nearest place on that side.
        const qint64 score = (inBeam ? AlongWeight : 1) * along * along + across * across;
        if ((inBeam && !bestInBeam) || score < bestScore) {
            best = candidate;
            bestInBeam = inBeam;
            bestScore = score;
        }
    }
    return best;
}

void oneTabStop(const QList<QAbstractButton *> &options)
{
    // The other options keep the focus a click gives them; the arrow keys reach them anyway,
    // as Qt moves among exclusive options whatever their focus policy.
    const auto follow = [options] {
        const bool noneChecked = std::none_of(options.begin(), options.end(),
                                              [](const QAbstractButton *option) { return option->isChecked(); });
        for (QAbstractButton *option : options) {
            const bool stop = option->isChecked() || (noneChecked && option == options.first());
            option->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QAbstractButton *option : options)
        QObject::connect(option, &QAbstractButton::toggled, option, follow);
    follow();
}

KeyboardNavigation::KeyboardNavigation(QWidget *area, const QList<QWidget *> &controls, Ends ends)
    : QObject(area)
    , m_area(area)
    , m_ends(ends)
    , m_ring(new Ring(area, QStringLiteral("focusRing")))
{
    setControls(controls);
}

void KeyboardNavigation::setControls(const QList<QWidget *> &controls)
{
    for (QWidget *old : std::as_const(m_controls))
        if (!controls.contains(old))
            old->removeEventFilter(this);
    m_controls = readingOrder(controls);
    for (QWidget *control : std::as_const(m_controls)) {
        control->installEventFilter(this);
        connect(control, &QObject::destroyed, this, &KeyboardNavigation::forget, Qt::UniqueConnection);
    }
    for (qsizetype i = 1; i < m_controls.size(); ++i)
        QWidget::setTabOrder(m_controls[i - 1], m_controls[i]);
    follow();
}

void KeyboardNavigation::forget(QObject *control)
{
    m_controls.removeIf([control](QWidget *known) { return known == control; });
}

bool KeyboardNavigation::ringShown() const
{
    return m_ring->isVisible();
}

QList<QWidget *> KeyboardNavigation::reachable() const
{
    QList<QWidget *> shown;
    for (QWidget *control : m_controls)
        if (control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
            shown.append(control);
    return shown;
}

bool KeyboardNavigation::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        m_keyboardInUse = true;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right
                      || key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            QList<QWidget *> others = reachable();
            others.removeAll(control);
            if (QWidget *next = nearestInDirection(rectIn(control, m_area), others, key->key(), m_area))
                next->setFocus(Qt::TabFocusReason);
            return true; // no wandering off to the next control in the chain at the edge
        }
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Tab follows reading order as it is now: controls may have moved since.
            const QList<QWidget *> order = readingOrder(reachable());
            const qsizetype at = order.indexOf(control);
            if (at < 0)
                return false;
            const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            // At an end the focus goes on along the window's tab order, or round to the
            // other end of the controls.
            if (m_ends == Ends::PassOn && at == (back ? 0 : order.size() - 1))
                return false;
            const qsizetype next = (at + (back ? order.size() - 1 : 1)) % order.size();
            order[next]->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return true;
        }
        follow();
        return false;
    }
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
            m_keyboardInUse = true;
        else if (reason == Qt::MouseFocusReason)
            m_keyboardInUse = false;
        follow();
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_keyboardInUse = false;
        follow();
        return false;
    case QEvent::FocusOut:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        follow();
        return false;
    default:
        return false;
    }
}

void KeyboardNavigation::follow()
{
    QWidget *focused = QApplication::focusWidget();
    const bool ours = focused && m_controls.contains(focused) && focused->isVisible();
    m_ring->surround(m_keyboardInUse && ours ? rectIn(focused, m_area) : QRect());
}

} // namespace toolkit
