// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QStringList>
#include <QtMath>

namespace toolkit {

void installFontSubstitutions()
{
    // The substitutes are tried in list order, and only when the named family is not installed.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

QFont layoutFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    // At 96 dpi, 12 points give 16 pixels and 10 give 13; the floor of 1 keeps tiny sizes valid
    // for setPixelSize.
    font.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

} // namespace toolkit
