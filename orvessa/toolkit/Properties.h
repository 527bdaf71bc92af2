// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QVariant>

class QObject;

namespace toolkit {

// Controls of a control array carry their position in the array as the property "Index".
void setArrayIndex(QObject *control, int index);
// The control's array index, or -1 for a control that belongs to no array.
int arrayIndex(const QObject *control);

// A control's property read and written by name while the program runs, for code that
// only holds "some control" (the control dragged onto another, for example). "Caption" is
// the text of a label or a button; any other name is the control's own property of that
// name, "Index" among them. A name the control lacks reads as an invalid QVariant.
QVariant property(const QObject *control, const char *name);
void setProperty(QObject *control, const char *name, const QVariant &value);

} // namespace toolkit
