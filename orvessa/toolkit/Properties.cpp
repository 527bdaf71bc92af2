// SPDX-License-Identifier: GPL-3.0-or-later
#include "Properties.h"

#include <QAbstractButton>
#include <QLabel>
#include <cstring>

namespace toolkit {

namespace {

// Reads and writes a control's properties by name, sending "Caption" to the text of a label or
// button and the rest to Qt's property system. The array index is stored there too, so arrayIndex
// and property with "Index" see the same value.
constexpr const char *Index = "Index";

bool isCaption(const char *name) { return std::strcmp(name, "Caption") == 0; }

} // namespace

void setArrayIndex(QObject *control, int index)
{
    control->setProperty(Index, index);
}

int arrayIndex(const QObject *control)
{
    // An index never set reads as invalid, which tells a control outside an array from the one at
    // index 0.
    const QVariant index = control->property(Index);
    return index.isValid() ? index.toInt() : -1;
}

QVariant property(const QObject *control, const char *name)
{
    if (isCaption(name)) {
        if (const auto *label = qobject_cast<const QLabel *>(control))
            return label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            return button->text();
    }
    return control->property(name);
}

void setProperty(QObject *control, const char *name, const QVariant &value)
{
    if (isCaption(name)) {
        if (auto *label = qobject_cast<QLabel *>(control)) {
            label->setText(value.toString());
            return;
        }
        if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            button->setText(value.toString());
            return;
        }
    }
    // "Caption" on another kind of control also ends here, as a property of that name.
    control->setProperty(name, value);
}

} // namespace toolkit
