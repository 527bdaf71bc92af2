// SPDX-License-Identifier: GPL-3.0-or-later
#include "Icons.h"

#include "Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace artwork {

namespace {

// Draws on a transparent square with smooth edges, in units of a 32-pixel icon.
QImage drawn(QSize size, const std::function<void(QPainter &)> &draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / 32.0, size.height() / 32.0);
    draw(painter);
    return image;
}

// An icon drawn in full colour, and the colours its shipped 16-colour version keeps.
struct Design
{
    QImage drawing;
    QList<QRgb> table;
};

QPen pen(const QColor &colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// --- the faces ----------------------------------------------------------------------

const QColor Ink(30, 20, 0);
const QColor FaceYellow(255, 214, 0);
const QColor FaceLight(255, 240, 140);
const QColor FaceShade(240, 165, 0);

// The colours both faces share; each face adds the few of its own.
QList<QRgb> faceTable(const QList<QRgb> &own)
{
    QList<QRgb> table = {
        Transparent,
        Ink.rgb(),
        qRgb(110, 80, 0),      // the face's edge, between ink and yellow
        qRgb(190, 150, 0),
        FaceYellow.rgb(),
        FaceLight.rgb(),
        FaceShade.rgb(),
        qRgb(255, 255, 255),
    };
    table.append(own);
    return table;
}

void faceBase(QPainter &painter)
{
    painter.setPen(pen(Ink, 1.6));
    painter.setBrush(FaceYellow);
    painter.drawEllipse(QPointF(16, 16), 14.2, 14.2);

    // A warmer lower rim and a shine at the upper left make the face round.
    QPainterPath face;
    face.addEllipse(QPointF(16, 16), 13.4, 13.4);
    QPainterPath shadow;
    shadow.addEllipse(QPointF(14.5, 14), 13.4, 13.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(FaceShade);
    painter.drawPath(face.subtracted(shadow));
    painter.setBrush(FaceLight);
    painter.drawEllipse(QPointF(10.0, 7.0), 3.2, 1.8);
}

void eyes(QPainter &painter, double height)
{
    painter.setPen(Qt::NoPen);
    for (const double x : {11.5, 20.5}) {
        painter.setBrush(Ink);
        painter.drawEllipse(QPointF(x, 12.5), 2.1, height);
        painter.fillRect(QRectF(x + 0.5, 11, 1, 1), Qt::white);   // one whole pixel of shine
    }
}

// --- the flag -----------------------------------------------------------------------

const QColor FlagLilac(176, 112, 226);
const QColor FlagGreen(56, 176, 72);
const QColor FlagPetal(255, 255, 255);
const QColor FlagHeart(255, 200, 0);
const QColor FlagEdge(70, 40, 90);
const QColor PoleWood(150, 95, 40);
const QColor PoleKnob(255, 196, 30);

const QList<QRgb> FlagTable = {
    Transparent,
    FlagLilac.rgb(),
    FlagLilac.darker(150).rgb(),
    FlagLilac.lighter(125).rgb(),
    FlagGreen.rgb(),
    FlagGreen.darker(150).rgb(),
    FlagPetal.rgb(),
    qRgb(225, 210, 240),   // petal edge on lilac
    FlagHeart.rgb(),
    qRgb(230, 120, 0),
    PoleWood.rgb(),
    PoleWood.darker(170).rgb(),
    PoleKnob.rgb(),
    FlagEdge.rgb(),
};

// The flag of Orvessa, flat, 24 x 16 units: a lilac field over a green strip, with a white
// daisy in the middle of the field.
void flatFlag(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(0, 0, 24, 16), FlagLilac);
    painter.fillRect(QRectF(0, 11.5, 24, 4.5), FlagGreen);
    const QPointF heart(12, 6);
    painter.setBrush(FlagPetal);
    for (int petal = 0; petal < 8; ++petal) {
        painter.save();
        painter.translate(heart);
        painter.rotate(petal * 45.0);
        painter.drawEllipse(QPointF(0, -3.0), 1.25, 2.2);
        painter.restore();
    }
    painter.setBrush(FlagHeart);
    painter.drawEllipse(heart, 1.7, 1.7);
    painter.setPen(QPen(FlagEdge, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, 23, 15));
}

// --- helpers for pixel pictures -----------------------------------------------------

// The sixteen colours every bitmap of the windowing system knows, in their usual order.
const QList<QRgb> SystemColours = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

QImage wavingFlag(int big)
{
    // The flat flag, waving: each column of the cloth is lifted along a sine.
    const double unit = big / 32.0;
    QImage cloth(int(24 * unit), int(16 * unit), QImage::Format_ARGB32_Premultiplied);
    cloth.fill(Qt::transparent);
    {
        QPainter painter(&cloth);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(unit, unit);
        flatFlag(painter);
    }

    QImage canvas(big, big, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF clothCorner(6.0 * unit, 5.0 * unit);
    for (int x = 0; x < cloth.width(); ++x) {
        const double along = double(x) / cloth.width();
        const double lift = 1.4 * unit * std::sin(along * 2 * M_PI);
        painter.drawImage(QPointF(clothCorner.x() + x, clothCorner.y() - lift), cloth, QRectF(x, 0, 1, cloth.height()));
    }
    painter.scale(unit, unit);
    painter.setPen(pen(PoleWood.darker(170), 0.8));
    painter.setBrush(PoleWood);
    painter.drawRoundedRect(QRectF(3.6, 3.5, 2.4, 27.5), 1, 1);
    painter.setBrush(PoleKnob);
    painter.drawEllipse(QPointF(4.8, 3.2), 2.0, 2.0);
    painter.end();
    return canvas;
}

} // namespace

QImage flagIcon(int size)
{
    // Drawn four times larger, then shrunk, so the waving cloth's columns blend smoothly.
    const QImage canvas = wavingFlag(size * 4);
    return reduceToTable(canvas.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), FlagTable);
}

namespace {

Design wavingDesign(QSize size)
{
    const QColor skin(255, 204, 150);
    const QColor shirt(235, 45, 45);
    const QColor trousers(40, 100, 230);
    const QColor hair(90, 50, 20);
    const QColor motion(255, 150, 0);
    const QImage image = drawn(size, [&](QPainter &p) {
        // Legs and shoes.
        p.setPen(pen(Ink, 1.0));
        p.setBrush(trousers);
        p.drawRoundedRect(QRectF(9.0, 21.5, 3.6, 7.0), 1.2, 1.2);
        p.drawRoundedRect(QRectF(13.6, 21.5, 3.6, 7.0), 1.2, 1.2);
        p.setBrush(Ink);
        p.drawEllipse(QPointF(10.2, 29.3), 2.5, 1.4);
        p.drawEllipse(QPointF(16.2, 29.3), 2.5, 1.4);
        // The arm at the side.
        p.setPen(pen(Ink, 4.0));
        p.drawLine(QPointF(9.0, 17.0), QPointF(5.8, 22.5));
        p.setPen(pen(shirt, 2.4));
        p.drawLine(QPointF(9.0, 17.0), QPointF(5.8, 22.5));
        p.setPen(pen(Ink, 0.9));
        p.setBrush(skin);
        p.drawEllipse(QPointF(5.3, 23.6), 1.8, 1.8);
        // The waving arm, up high.
        p.setPen(pen(Ink, 4.0));
        p.drawLine(QPointF(17.2, 17.0), QPointF(22.2, 10.5));
        p.setPen(pen(shirt, 2.4));
        p.drawLine(QPointF(17.2, 17.0), QPointF(22.2, 10.5));
        p.setPen(pen(Ink, 0.9));
        p.setBrush(skin);
        p.drawEllipse(QPointF(23.2, 8.4), 2.3, 2.6);
        // Body.
        p.setBrush(shirt);
        p.setPen(pen(Ink, 1.0));
        p.drawRoundedRect(QRectF(8.0, 14.5, 10.2, 8.5), 3.0, 3.0);
        // A big round head with hair, eyes and a smile.
        const QPointF centre(13.1, 8.2);
        p.setBrush(skin);
        p.drawEllipse(centre, 6.4, 6.2);
        QPainterPath head;
        head.addEllipse(centre, 5.9, 5.7);
        QPainterPath cap;
        cap.addRect(QRectF(6, 1, 14, 4.2));
        p.setPen(Qt::NoPen);
        p.setBrush(hair);
        p.drawPath(head.intersected(cap));
        p.fillRect(QRectF(10, 7, 1, 2), Ink);   // eyes: whole pixels, crisp at this size
        p.fillRect(QRectF(15, 7, 1, 2), Ink);
        p.fillRect(QRectF(10, 10, 1, 1), Ink);  // the smile
        p.fillRect(QRectF(11, 11, 4, 1), Ink);
        p.fillRect(QRectF(15, 10, 1, 1), Ink);
        // Strokes beside the hand: it is moving.
        p.setPen(pen(motion, 1.4));
        p.setBrush(Qt::NoBrush);
        for (const double radius : {4.6, 6.9})
            p.drawArc(QRectF(23.2 - radius, 8.4 - radius, 2 * radius, 2 * radius), -50 * 16, 100 * 16);
    });
    const QList<QRgb> table = {
        Transparent,  Ink.rgb(),      skin.rgb(),     qRgb(180, 130, 90),   // the skin's edge
        shirt.rgb(),  shirt.darker(160).rgb(), trousers.rgb(), trousers.darker(170).rgb(),
        hair.rgb(),   motion.rgb(),
    };
    return {image, table};
}

} // namespace

QImage wavingIcon()
{
    const Design design = wavingDesign(QSize(32, 32));
    return reduceToTable(design.drawing, design.table);
}

namespace {

Design happyFaceDesign(QSize size)
{
    const QImage image = drawn(size, [](QPainter &p) {
        faceBase(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 150, 110));
        p.drawEllipse(QPointF(7.2, 18.0), 2.2, 1.5);
        p.drawEllipse(QPointF(24.8, 18.0), 2.2, 1.5);
        eyes(p, 3.0);

        QPainterPath mouth;
        mouth.moveTo(8.0, 17.5);
        mouth.cubicTo(9.5, 28.0, 22.5, 28.0, 24.0, 17.5);
        mouth.closeSubpath();
        p.setBrush(QColor(130, 0, 20));
        p.drawPath(mouth);
        QPainterPath tongue;
        tongue.addEllipse(QPointF(16.0, 25.2), 4.6, 3.0);
        p.setBrush(QColor(235, 80, 90));
        p.drawPath(mouth.intersected(tongue));
        p.setBrush(Qt::white);
        p.drawPath(mouth.intersected(QPainterPath([] {
            QPainterPath teeth;
            teeth.addRect(QRectF(9, 18, 14, 2));
            return teeth;
        }())));
        p.setPen(pen(Ink, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mouth);
    });
    return {image, faceTable({qRgb(130, 0, 20), qRgb(235, 80, 90), qRgb(255, 150, 110)})};
}

} // namespace

QImage happyFaceIcon()
{
    const Design design = happyFaceDesign(QSize(32, 32));
    return reduceToTable(design.drawing, design.table);
}

namespace {

Design sadFaceDesign(QSize size)
{
    const QImage image = drawn(size, [](QPainter &p) {
        faceBase(p);
        eyes(p, 2.6);
        p.setPen(pen(Ink, 1.4));
        p.drawLine(QPointF(8.2, 9.6), QPointF(13.2, 7.6));
        p.drawLine(QPointF(18.8, 7.6), QPointF(23.8, 9.6));

        QPainterPath frown;
        frown.moveTo(10.0, 24.5);
        frown.cubicTo(12.0, 19.0, 20.0, 19.0, 22.0, 24.5);
        p.setPen(pen(Ink, 1.9));
        p.setBrush(Qt::NoBrush);
        p.drawPath(frown);

        QPainterPath tear;
        tear.moveTo(23.0, 15.2);
        tear.cubicTo(24.6, 18.4, 25.6, 19.6, 25.0, 20.8);
        tear.cubicTo(24.4, 22.4, 21.6, 22.4, 21.0, 20.8);
        tear.cubicTo(20.4, 19.6, 21.4, 18.4, 23.0, 15.2);
        p.setPen(pen(QColor(20, 90, 200), 0.8));
        p.setBrush(QColor(60, 150, 255));
        p.drawPath(tear);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 220, 255));
        p.drawEllipse(QPointF(22.4, 19.6), 0.6, 0.9);
    });
    return {image, faceTable({qRgb(20, 90, 200), qRgb(60, 150, 255), qRgb(180, 220, 255)})};
}

} // namespace

QImage sadFaceIcon()
{
    const Design design = sadFaceDesign(QSize(32, 32));
    return reduceToTable(design.drawing, design.table);
}

QImage arrowCursor()
{
    // Crisp pixels: a pointer must show exactly where its tip is, the pixel (3, 1).
    const QPolygon arrow{{3, 1}, {3, 24}, {8, 19}, {12, 28}, {15, 27}, {11, 18}, {18, 18}};
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);   // one pixel wider, so the shadow shows along the slanted edge too
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow.translated(2, 2));
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
    painter.end();
    return reduceToTable(image, {Transparent, qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(255, 255, 255)});
}

QImage toolboxBitmap()
{
    // k black, n navy, w white, g grey, . light grey, y yellow, o olive, f magenta.
    const char *const rows[15] = {
        "................",
        "kkkkkkkkkkk.....",
        "knnnnnnnnwk....f",
        "knnnnnnnnnk...ff",
        "kwwwwwwwwwk..ggg",
        "kwggggggwwk.yyo.",
        "kwwwwwwwwwkyyo..",
        "kwgggggwwwyyo...",
        "kwwwwwwwwyyo....",
        "kwggggwwyyo.....",
        "kwwwwwwyyok.....",
        "kwwwwwoowwk.....",
        "kwwwwkwwwwk.....",
        "kkkkkkkkkkk.....",
        "................",
    };
    const QString keys = QStringLiteral("k--on--.g--y-f-w");   // position = system colour
    QImage image(16, 15, QImage::Format_Indexed8);
    image.setColorTable(SystemColours);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, uint(keys.indexOf(QLatin1Char(rows[y][x]))));
    return image;
}

namespace {

// --- the speaker ------------------------------------------------------------------------

QImage speakerDrawing(QSize size)
{
    return drawn(size, [](QPainter &p) {
        QPainterPath box;
        box.moveTo(3.0, 11.5);
        box.lineTo(9.0, 11.5);
        box.lineTo(16.5, 4.5);
        box.lineTo(16.5, 27.5);
        box.lineTo(9.0, 20.5);
        box.lineTo(3.0, 20.5);
        box.closeSubpath();
        p.setPen(pen(Ink, 1.6));
        p.setBrush(QColor(255, 200, 40));
        p.drawPath(box);
        p.drawLine(QPointF(9.0, 11.5), QPointF(9.0, 20.5));
        // The sound going out: three waves, growing.
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(QColor(0, 90, 210), 2.4));
        for (const double radius : {4.5, 8.5, 12.5})
            p.drawArc(QRectF(17.0 - radius, 16.0 - radius, 2 * radius, 2 * radius), -50 * 16, 100 * 16);
    });
}

} // namespace

QImage iconPicture(Icon icon, QSize size)
{
    switch (icon) {
    case Icon::Flag: {
        // The flag's waving cloth is drawn column by column; twice the size, then smoothed.
        const int side = 2 * std::max(size.width(), size.height());
        return wavingFlag(side).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    case Icon::Waving:
        return wavingDesign(size).drawing;
    case Icon::HappyFace:
        return happyFaceDesign(size).drawing;
    case Icon::SadFace:
        return sadFaceDesign(size).drawing;
    case Icon::Speaker:
        return speakerDrawing(size);
    }
    return {};
}

} // namespace artwork
