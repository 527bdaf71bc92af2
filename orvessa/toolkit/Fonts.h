// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace toolkit {

// The layouts name Arial and MS Sans Serif; on Debian, Liberation Sans stands in for Arial
// with the same metrics and DejaVu Sans for the old bitmap font. Called once at start-up.
void installFontSubstitutions();

// A layout font: family and size in points as designed for a 96 dpi screen. The size is
// set in pixels so that a label holds the same text whatever the screen's reported dpi.
QFont layoutFont(const QString &family, double points, bool bold = true);

} // namespace toolkit
