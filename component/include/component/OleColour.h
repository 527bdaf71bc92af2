// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <QColor>
#include <QtGlobal>

// Colours as controls store them: 0x00BBGGRR for a plain colour (red in the low byte), or
// 0x800000nn for the system colour number nn, which follows the desktop's palette.
namespace component {

inline constexpr quint32 SystemButtonFace = 0x8000000F;
inline constexpr quint32 SystemButtonText = 0x80000012;

// The colour to paint with. A system colour number the table does not know paints as the
// button text; any other high byte is ignored and the low three bytes are the colour.
QColor resolveOleColour(quint32 colour);

} // namespace component
