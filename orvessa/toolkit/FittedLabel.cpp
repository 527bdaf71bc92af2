// SPDX-License-Identifier: GPL-3.0-or-later
#include "FittedLabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace toolkit {

namespace {

// Below this the text is no longer worth shrinking: it would be unreadable anyway.
constexpr int SmallestPixelSize = 7;

} // namespace

QFont FittedLabel::fittedFont() const
{
    QFont fitted = font();
    const int room = contentsRect().width() - 2 * margin();
    while (fitted.pixelSize() > SmallestPixelSize
           && QFontMetrics(fitted).horizontalAdvance(text()) > room)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void FittedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(fittedFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect().adjusted(margin(), 0, -margin(), 0), int(alignment()), text());
}

} // namespace toolkit
