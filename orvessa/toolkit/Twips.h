// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QWidget>

// Window layouts keep their geometry in twips, as they were designed: 1440 to the inch,
// 15 to the pixel at 96 dots per inch. This is the one place that converts.
namespace toolkit {

inline constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    // Round half away from zero, so 200 twips (13.33 px) give 13 and 5370 give 358.
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

inline QPoint twipsPoint(int x, int y) { return QPoint(twipsToPixels(x), twipsToPixels(y)); }

// Places a control at a layout position given in twips (Left, Top, Width, Height); it
// keeps that place in proportion when the window's layout scales.
void place(QWidget *control, int left, int top, int width, int height);

} // namespace toolkit
