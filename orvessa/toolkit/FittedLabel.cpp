// SPDX-License-Identifier: GPL-3.0-or-later
#include "FittedLabel.h"

#include "Colour.h"
#include "Fonts.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QPainter>

namespace toolkit {

namespace {

// Below this the text is no longer worth shrinking: it would be unreadable anyway.
constexpr int SmallestPixelSize = 7;

} // namespace

// Starts from the label's own font and drops one pixel at a time until the text's advance fits.
// With 9 pixels set and a text that fits at 8, it returns 8. At SmallestPixelSize the loop ends
// even if the text is still too wide. A font sized in points has a pixelSize of -1, so it comes
// back unshrunk.
QFont FittedLabel::fittedFont() const
{
    QFont fitted = font();
    // The margin comes off both sides, matching the rectangle paintEvent draws in; change the two
    // together.
    const int room = contentsRect().width() - 2 * margin();
    while (fitted.pixelSize() > SmallestPixelSize
           && QFontMetrics(fitted).horizontalAdvance(text()) > room)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void FittedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // QLabel's own painting is not called, so the frame has to be drawn here.
    drawFrame(&painter);
    painter.setFont(fittedFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect().adjusted(margin(), 0, -margin(), 0), int(alignment()), text());
}

FittedLabel *boxedLabel(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &twips, double points)
{
    auto *label = new FittedLabel(caption, parent);
    label->setObjectName(name);
    place(label, twips.x(), twips.y(), twips.width(), twips.height());
    label->setFont(layoutFont(QStringLiteral("Arial"), points));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    fillAsStrip(label, oleColour(255, 255, 255));
    return label;
}

} // namespace toolkit
