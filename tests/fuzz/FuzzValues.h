// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FuzzBytes.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QVariant>

// The values a fuzz run hands the puzzle control, each drawn from the input: saved
// property names, values of every type a host or a saved layout might carry, pictures
// and mouse positions. Numbers come mostly from the ranges where the control's rules
// change (small counts, the 181-cell limit, 16-bit and 32-bit edges, system colours).
namespace fuzzvalues {

// Pictures stay within this, so one call never works on more pixels than a small screen.
constexpr int LargestPicture = 512;

// A saved property name: one of the control's in any mix of case, or a near miss.
QString key(FuzzBytes &in);

// A whole number: a small count most of the time, else an edge or raw bits.
qint64 number(FuzzBytes &in);

// A value of any of the types a late-bound call or a property bag may carry.
QVariant value(FuzzBytes &in);

// A value a property of this type would take: a picture or none for a picture, a number
// of some width for a number, a Boolean or a number for a Boolean.
QVariant valueFor(FuzzBytes &in, QMetaType type);

// A picture of random size (0 × 0 included), format, fill and pixel ratio.
QImage picture(FuzzBytes &in);

// A release position: on the control, just off it, or far away on any side.
QPointF position(FuzzBytes &in);

// A value in words, for traces of a run.
QString describe(const QVariant &value);

} // namespace fuzzvalues
