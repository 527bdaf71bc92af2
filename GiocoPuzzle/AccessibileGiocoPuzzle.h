// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class GiocoPuzzle;

// The puzzle control as assistive technology sees it: a name that says where the keyboard's
// cursor is and whether its tile is in its place, a description of the whole puzzle, and as
// its value the number of tiles in their place, out of all of them.
class AccessibileGiocoPuzzle : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessibileGiocoPuzzle(GiocoPuzzle *puzzle);

    // Makes Qt ask for this interface for every puzzle control; once is enough.
    static void registra();

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleValueInterface: read only, the tiles are moved by playing.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const GiocoPuzzle *puzzle() const;
};
