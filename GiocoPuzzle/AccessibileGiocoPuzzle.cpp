// SPDX-License-Identifier: LGPL-3.0-or-later
#include "AccessibileGiocoPuzzle.h"

#include "GiocoPuzzle.h"

namespace {

// Lets assistive technology read a GiocoPuzzle widget. Qt passes each object to the factory, which
// builds an adapter for a puzzle and answers null for other objects, leaving them to other
// factories. The adapter stores nothing of its own: texts and counts are read from the widget's
// game at each call, so they follow the board.
QAccessibleInterface *crea(const QString &, QObject *object)
{
    if (auto *puzzle = qobject_cast<GiocoPuzzle *>(object))
        return new AccessibileGiocoPuzzle(puzzle);
    return nullptr;
}

} // namespace

AccessibileGiocoPuzzle::AccessibileGiocoPuzzle(GiocoPuzzle *puzzle)
    : QAccessibleWidget(puzzle, QAccessible::Canvas)
{
}

void AccessibileGiocoPuzzle::registra()
{
    // The static's initialiser runs once, so each widget's constructor can call this without
    // installing the factory again.
    static const bool registrata = [] {
        QAccessible::installFactory(crea);
        return true;
    }();
    Q_UNUSED(registrata);
}

const GiocoPuzzle *AccessibileGiocoPuzzle::puzzle() const
{
    return static_cast<const GiocoPuzzle *>(object());
}

QString AccessibileGiocoPuzzle::text(QAccessible::Text t) const
{
    // A name or description the host set on the widget comes first.
    const QString proprio = QAccessibleWidget::text(t);
    if (!proprio.isEmpty())
        return proprio;
    switch (t) {
    case QAccessible::Name: return puzzle()->gioco().nomeAccessibile();
    case QAccessible::Description: return puzzle()->gioco().descrizioneAccessibile();
    case QAccessible::Value:
        return QString::number(puzzle()->gioco().tessereAlPosto());
    default: return proprio;
    }
}

QAccessible::State AccessibileGiocoPuzzle::state() const
{
    QAccessible::State stato = QAccessibleWidget::state();
    stato.focusable = true;
    return stato;
}

void *AccessibileGiocoPuzzle::interface_cast(QAccessible::InterfaceType type)
{
    // The value interface is a second base at its own address inside the object; a void pointer
    // made straight from this would miss it.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant AccessibileGiocoPuzzle::currentValue() const
{
    return puzzle()->gioco().tessereAlPosto();
}

QVariant AccessibileGiocoPuzzle::maximumValue() const
{
    return puzzle()->gioco().tessere();
}
