// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace toolkit {

// A number as the counters show it: one position for the sign (a blank when the number is
// zero or more), then the decimal digits. 7 gives " 7", -3 gives "-3".
inline QString numberText(int value)
{
    return value >= 0 ? QLatin1Char(' ') + QString::number(value) : QString::number(value);
}

} // namespace toolkit
