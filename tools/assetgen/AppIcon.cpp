// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppIcon.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

// The design's square, in units; a pixel icon of n pixels draws it scaled by n / Units.
constexpr double Units = 256;

// One layer of the picture. Both outputs draw the layers in list order, so a later shape covers an
// earlier one.
struct Shape
{
    QPainterPath path;
    QColor fill;             // invalid: not filled
    QColor stroke;           // invalid: no outline
    double strokeWidth = 0;
};

// The cloth waves once along its length: every point of it is lifted by this much.
constexpr double ClothLeft = 48, ClothTop = 40, ClothWidth = 192, ClothHeight = 128, Lift = 11.2;
// Each step spans 192 / 48 = 4 units, short enough for straight lines to pass for a curve.
constexpr int WaveSteps = 48;

// Both arguments are fractions from 0 to 1. Since y grows downwards, subtracting the sine raises
// the first half and lowers the second: clothY(0.25, 0) is 28.8, clothY(0.75, 0) is 51.2, and both
// ends stay at 40.
double clothY(double along, double down)
{
    return ClothTop + down * ClothHeight - Lift * std::sin(along * 2 * M_PI);
}

// The part of the waving cloth between two heights, given as fractions of its height.
QPainterPath clothBand(double from, double to)
{
    QPainterPath band;
    band.moveTo(ClothLeft, clothY(0, from));
    for (int i = 1; i <= WaveSteps; ++i) {
        const double along = double(i) / WaveSteps;
        band.lineTo(ClothLeft + along * ClothWidth, clothY(along, from));
    }
    // The lower edge runs back from right to left, so that the outline goes round the band without
    // crossing itself; closing it then draws the left side.
    for (int i = WaveSteps; i >= 0; --i) {
        const double along = double(i) / WaveSteps;
        band.lineTo(ClothLeft + along * ClothWidth, clothY(along, to));
    }
    band.closeSubpath();
    return band;
}

QPainterPath ellipse(QPointF centre, double rx, double ry, const QTransform &turn = {})
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return turn.map(path);
}

// The flag of the windows' icons (a lilac field over a green strip, a white daisy in the
// field, a wooden pole with a golden knob), at eight times their 32-unit drawing.
std::vector<Shape> design()
{
    const QColor lilac(176, 112, 226), green(56, 176, 72), petal(255, 255, 255), heart(255, 200, 0),
        edge(70, 40, 90), wood(150, 95, 40), knob(255, 196, 30);
    // The field ends and the strip starts at this same fraction, 92 of the 128 units down, so the
    // two bands share their wavy border.
    constexpr double StripTop = 11.5 / 16;
    std::vector<Shape> shapes;
    QPainterPath pole;
    pole.addRoundedRect(QRectF(28.8, 28, 19.2, 220), 8, 8);
    shapes.push_back({pole, wood, wood.darker(170), 6.4});
    shapes.push_back({clothBand(0, StripTop), lilac, {}, 0});
    shapes.push_back({clothBand(StripTop, 1), green, {}, 0});
    // Halfway along the cloth the sine is zero, so the daisy's centre, (144, 88), needs no lift.
    const QPointF centre(ClothLeft + ClothWidth / 2, ClothTop + 48);
    for (int i = 0; i < 8; ++i) {
        // The turn applies before the shift, so each petal swings about the daisy's centre: petal
        // 0 lies at (144, 64), petal 2 at (168, 88).
        const QTransform turn = QTransform().translate(centre.x(), centre.y()).rotate(i * 45.0);
        shapes.push_back({ellipse(QPointF(0, -24), 10, 17.6, turn), petal, {}, 0});
    }
    // Drawn after the petals to cover their inner tips, which start 6.4 units from the centre.
    shapes.push_back({ellipse(centre, 13.6, 13.6), heart, {}, 0});
    // The edge has no fill and comes after both bands and the daisy, so it frames them without
    // hiding them.
    shapes.push_back({clothBand(0, 1), {}, edge, 8});
    shapes.push_back({ellipse(QPointF(38.4, 25.6), 16, 16), knob, wood.darker(170), 6.4});
    return shapes;
}

QString number(double value)
{
    QString text = QString::number(value, 'f', 2);
    // Two decimals always leave a point in the text, which stops this loop before the whole part:
    // 220.00 becomes 220, not 22.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A tiny negative such as -0.001 is rounded to -0.00 and trimmed to -0.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString pathData(const QPainterPath &path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            parts << QStringLiteral("M%1 %2").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::LineToElement:
            parts << QStringLiteral("L%1 %2").arg(number(e.x), number(e.y));
            break;
        case QPainterPath::CurveToElement: {
            // Qt stores a curve as three elements in a row: the first control point here, then the
            // second and the end point.
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            parts << QStringLiteral("C%1 %2 %3 %4 %5 %6")
                         .arg(number(e.x), number(e.y), number(c2.x), number(c2.y), number(end.x), number(end.y));
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;   // read with its curve
        }
    }
    // One Z closes only the last subpath, which is enough while each shape in the design is a
    // single outline.
    return parts.join(QLatin1Char(' ')) + QStringLiteral("Z");
}

} // namespace

QImage appIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Units is a double, so small sizes keep their fraction: at 16 pixels the scale is 0.0625 and
    // the 8-unit edge is half a pixel wide.
    painter.scale(size / Units, size / Units);
    for (const Shape &shape : design()) {
        painter.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
        painter.setPen(shape.stroke.isValid()
                           ? QPen(shape.stroke, shape.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                           : QPen(Qt::NoPen));
        painter.drawPath(shape.path);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray appIconSvg()
{
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n");
    for (const Shape &shape : design()) {
        // The even-odd rule matches QPainterPath's default, and "none" must be written out because
        // SVG fills with black otherwise.
        svg += QStringLiteral("  <path d=\"%1\" fill-rule=\"evenodd\" fill=\"%2\"")
                   .arg(pathData(shape.path), shape.fill.isValid() ? shape.fill.name() : QStringLiteral("none"));
        if (shape.stroke.isValid())
            svg += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\" stroke-linecap=\"round\"")
                       .arg(shape.stroke.name(), number(shape.strokeWidth));
        svg += QStringLiteral("/>\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace assetgen
