// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerLook.h"

#include "pictures/Pictures.h"
#include "store/Player.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <array>
#include <initializer_list>

namespace players {

namespace {

// Draws a picture for each look number and picks a number for a new player. lookOf turns a number
// into a row of Looks with its shape, colour and name; shapePath builds the outline on a fixed
// square, and lookPicture scales it to the size asked for. lookIcon hands lookPicture on as a
// function, so drawing waits until a size is wanted. freeLook counts the numbers in use with the
// same wrapping as lookOf.
enum class Shape { Sun, Heart, Star, Moon, Flower, Fish, Tree, Boat, Cloud, Kite, House, Leaf };

// One row of Looks. Its position is the look number, so moving a row changes the picture of
// players who already have that number. The name is the source text, translated when lookName is
// called.
struct Look
{
    Shape shape;
    QRgb colour;
    const char *name; // the picture and its colour, for a listener
};

// Colours far apart in hue and lightness, each on a shape of its own, so that two children
// never mistake their buttons even where colours are hard to tell.
const std::array<Look, LookCount> Looks = {{
    {Shape::Sun, 0xF2C100, QT_TRANSLATE_NOOP("players", "sole giallo")},
    {Shape::Heart, 0xD62839, QT_TRANSLATE_NOOP("players", "cuore rosso")},
    {Shape::Star, 0xF07F13, QT_TRANSLATE_NOOP("players", "stella arancione")},
    {Shape::Moon, 0x2B59C3, QT_TRANSLATE_NOOP("players", "luna blu")},
    {Shape::Flower, 0xE0529C, QT_TRANSLATE_NOOP("players", "fiore rosa")},
    {Shape::Fish, 0x2AA7DF, QT_TRANSLATE_NOOP("players", "pesce azzurro")},
    {Shape::Tree, 0x2E9B47, QT_TRANSLATE_NOOP("players", "albero verde")},
    {Shape::Boat, 0x7A4FBF, QT_TRANSLATE_NOOP("players", "barca viola")},
    {Shape::Cloud, 0x8C9BA8, QT_TRANSLATE_NOOP("players", "nuvola grigia")},
    {Shape::Kite, 0x14A39A, QT_TRANSLATE_NOOP("players", "aquilone verde acqua")},
    {Shape::House, 0x8B5A2B, QT_TRANSLATE_NOOP("players", "casa marrone")},
    {Shape::Leaf, 0x8BC34A, QT_TRANSLATE_NOOP("players", "foglia verde chiaro")},
}};

const Look &lookOf(int look)
{
    // Wraps any number into the table: 13 gives 1, and -1 gives 11, because the remainder of a
    // negative number is negative in C++ until LookCount is added.
    return Looks[size_t(((look % LookCount) + LookCount) % LookCount)];
}

QPainterPath star(QPointF centre, double outer, double inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        // Starts straight up, as y grows downwards, and moves on by half a point each time: with 5
        // points there are 10 corners, 36 degrees apart, outer and inner in turn.
        const double angle = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        const QPointF at = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        i == 0 ? path.moveTo(at) : path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// A closed outline through the points, in their order.
void addOutline(QPainterPath &path, std::initializer_list<QPointF> points)
{
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
}

// The shape on a 100 x 100 square.
QPainterPath shapePath(Shape shape)
{
    QPainterPath path;
    switch (shape) {
    case Shape::Sun:
        path.addEllipse(QPointF(50, 50), 24, 24);
        path.addPath(star(QPointF(50, 50), 46, 30, 10));
        break;
    case Shape::Heart:
        // The right half mirrors the left about x = 50, so a control point at x = 10 has its twin
        // at 90; change both together. The last curve ends where the first began, which closes the
        // outline.
        path.moveTo(50, 88);
        path.cubicTo(10, 60, 6, 34, 22, 22);
        path.cubicTo(36, 12, 48, 22, 50, 32);
        path.cubicTo(52, 22, 64, 12, 78, 22);
        path.cubicTo(94, 34, 90, 60, 50, 88);
        break;
    case Shape::Star:
        // Centred at 54, not 50, because the lower points reach only about 37 below the centre:
        // this leaves 8 free above and about 9 below.
        path = star(QPointF(50, 54), 46, 20, 5);
        break;
    case Shape::Moon: {
        QPainterPath disc, bite;
        disc.addEllipse(QPointF(48, 50), 40, 40);
        // The second disc, shifted right and up, cuts away all but a crescent that is thick on the
        // left, where the first disc starts at x = 8 and the cut at x = 34.
        bite.addEllipse(QPointF(68, 40), 34, 34);
        path = disc.subtracted(bite);
        break;
    }
    case Shape::Flower:
        for (int i = 0; i < 5; ++i) {
            const double angle = -M_PI / 2 + i * 2 * M_PI / 5;
            path.addEllipse(QPointF(50 + 24 * std::cos(angle), 50 + 24 * std::sin(angle)), 18, 18);
        }
        // The petals stop 6 short of the centre (24 - 18), so without this disc the flower would
        // have a hole.
        path.addEllipse(QPointF(50, 50), 14, 14);
        break;
    case Shape::Fish:
        path.addEllipse(QRectF(10, 28, 62, 44));
        addOutline(path, {{66, 50}, {94, 26}, {94, 74}});
        break;
    case Shape::Tree:
        addOutline(path, {{50, 6}, {86, 70}, {14, 70}});
        // Starts at 68, above the crown's foot at 70, so the two overlap and merge into one
        // outline.
        path.addRect(QRectF(42, 68, 16, 26));
        break;
    case Shape::Boat:
        addOutline(path, {{8, 64}, {92, 64}, {76, 88}, {24, 88}});
        addOutline(path, {{52, 8}, {52, 58}, {86, 58}});
        break;
    case Shape::Cloud:
        path.addEllipse(QPointF(32, 60), 22, 20);
        path.addEllipse(QPointF(54, 44), 26, 26);
        path.addEllipse(QPointF(74, 60), 20, 18);
        path.addRect(QRectF(32, 58, 42, 22));
        break;
    case Shape::Kite:
        addOutline(path, {{50, 6}, {84, 42}, {50, 96}, {16, 42}});
        break;
    case Shape::House:
        addOutline(path, {{50, 8}, {92, 46}, {8, 46}});
        path.addRect(QRectF(18, 44, 64, 48));
        break;
    case Shape::Leaf:
        path.moveTo(12, 88);
        path.cubicTo(10, 30, 50, 8, 90, 10);
        path.cubicTo(92, 56, 62, 92, 12, 88);
        break;
    }
    // Overlapping parts (the sun's disc and rays, the flower's petals) make one shape.
    path.setFillRule(Qt::WindingFill);
    // Needs the fill rule set first, or overlaps would count as holes. Merging the parts removes
    // the inner edges, which the rim's pen would otherwise draw across the picture.
    return path.simplified();
}

} // namespace

QColor lookColour(int look)
{
    // fromRgb ignores the alpha bits, so the table's values, which leave them at zero, still give
    // opaque colours.
    return QColor::fromRgb(lookOf(look).colour);
}

QString lookName(int look)
{
    // The context must be the one used in QT_TRANSLATE_NOOP, or the translation is not found.
    return QCoreApplication::translate("players", lookOf(look).name);
}

QImage lookPicture(int look, QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels.
    picture.fill(Qt::transparent);
    if (size.isEmpty())
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(size.width(), size.height());
    // Centres the square in a size that is not square: 48 x 32 gives a side of 32, moved 8 to the
    // right.
    painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
    // The pen scales too: its width of 4 becomes 1.28 pixels at a side of 32.
    painter.scale(side / 100.0, side / 100.0);
    // A dark rim, so the shape stands out on any background colour.
    painter.setPen(QPen(QColor(40, 40, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(lookColour(look));
    painter.drawPath(shapePath(lookOf(look).shape));
    return picture;
}

QIcon lookIcon(int look)
{
    return pictures::drawnIcon([look](QSize size) { return lookPicture(look, size); });
}

int freeLook(const QList<store::Player> &players)
{
    std::array<int, LookCount> taken{};
    // A number outside the table counts for the look it is shown as: 14 counts for 2.
    for (const store::Player &player : players)
        ++taken[size_t(((player.look % LookCount) + LookCount) % LookCount)];
    // min_element returns the first of equal counts, so 1, 0, 2, 0 at the start gives look 1.
    return int(std::min_element(taken.begin(), taken.end()) - taken.begin());
}

} // namespace players
