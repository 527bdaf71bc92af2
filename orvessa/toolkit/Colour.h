// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QtGlobal>

// Colours in the layouts and tables are 0x00BBGGRR values: red in the low byte.
namespace toolkit {

constexpr quint32 oleColour(int red, int green, int blue)
{
    return quint32(red & 0xFF) | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF) << 16;
}

inline QColor fromOleColour(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline quint32 toOleColour(const QColor &colour)
{
    return oleColour(colour.red(), colour.green(), colour.blue());
}

} // namespace toolkit
