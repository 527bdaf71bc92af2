// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The blank outline map that the map windows draw on. It is built into the program and never
// changes, so it is decoded once, when the first map window opens: decoding it again took
// nearly half the time of opening one.
inline const QImage &outlineMap()
{
    static const QImage map(QStringLiteral(":/pictures/outline-map.gif"));
    return map;
}
