// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QVariant>

// The conversions a late-bound call and a property bag apply to the values they carry.
// Numbers convert between widths, fractions round half to the even neighbour, a number that
// does not fit is an Overflow, True is -1 as a number and any non-zero number is True;
// anything else is a TypeMismatch. Each throws Failure.
namespace component {

qint16 toInteger(const QVariant &value);      // 16-bit signed
qint32 toLong(const QVariant &value);         // 32-bit signed
bool toBoolean(const QVariant &value);
quint32 toOleColour(const QVariant &value);   // 32 bits; negative numbers keep their bit pattern
double toDouble(const QVariant &value);

// A whole number that must fit 16 bits, as the controls' counts and sizes do.
qint16 checkedInteger(qint64 value);

// value converted to exactly the type target, for a call through the meta-object system.
// A target of QVariant takes the value as it is.
QVariant coerce(const QVariant &value, QMetaType target);

} // namespace component
