// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QtGlobal>

class QWidget;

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

// The light grey of the program's strips and notices: any of the windows' own colours
// stands beside it, and black text reads on it.
constexpr quint32 LightGrey = 0x00E0E0E0;

// Fills a widget with a colour of its own, its text black: a strip or a notice that reads on
// whatever colour the window behind it has.
void fillAsStrip(QWidget *widget, quint32 background = LightGrey);

} // namespace toolkit
