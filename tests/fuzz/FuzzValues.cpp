// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzValues.h"

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <limits>

namespace fuzzvalues {
namespace {

// Turns fuzz input into the keys, numbers, pictures and mouse positions a control is given, mixing
// plausible values with near misses and range edges. The generators nest: value() and valueFor()
// pick a type, then fill it from number(), fraction() or picture(). Their one shared state is the
// reader passed by reference, so the same bytes give the same values only while the order of draws
// stays as it is. describe() alone draws nothing.
const QStringList RealKeys{QStringLiteral("Righe"),         QStringLiteral("Colonne"),
                           QStringLiteral("ColoreLinea"),   QStringLiteral("SpessoreLinea"),
                           QStringLiteral("Picture"),       QStringLiteral("SeLampeggiare"),
                           QStringLiteral("PuzzleAScambio")};

QString mixedCase(const QString &text, quint32 bits)
{
    // A set bit flips the case of the character at its place: bits 0b101 turn "Righe" into
    // "riGhe". The index wraps at 32 because shifting a 32-bit number further is undefined.
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (bits >> (i % 32) & 1)
            result[i] = result[i].isUpper() ? result[i].toLower() : result[i].toUpper();
    }
    return result;
}

QString junk(FuzzBytes &in)
{
    QString text;
    for (int n = in.below(9); n > 0; --n)
        text.append(QChar(in.pick<ushort>({'a', 'R', 'e', ' ', '_', '0', 0x130, 0xE8, 0})));
    return text;
}

int side(FuzzBytes &in)
{
    // One side in four is an edge size, the rest are 0 to 64. A zero on either side makes the
    // picture null.
    if (in.oneIn(4))
        return in.pick({0, 1, 2, 3, 358, 423, LargestPicture});
    return in.below(65);
}

double fraction(FuzzBytes &in)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    switch (in.below(3)) {
    case 0: {
        const double whole = double(number(in));
        // Exact halves show which way a number is rounded: 2.5 becomes 2 when halves go to even, 3
        // when they go up.
        return whole + in.pick({0.0, 0.5, -0.5, 0.25, 0.75});
    }
    // Around the 16-bit edge, 32767.49 still rounds to 32767, while 32767.5 rounds out of range.
    case 1: return in.pick({2.5, 3.5, -2.5, 32767.5, -32768.5, 32767.49, 1e300, -1e300, 4e9,
                            infinity, -infinity, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::denorm_min()});
    default: {
        // Drawn in a statement of its own, since C++ leaves open which operand of a division is
        // evaluated first and a saved input must replay alike.
        const double numerator = double(qint64(in.wide()));
        return numerator / double(1 + in.word());
    }
    }
}

QVariant list(FuzzBytes &in)
{
    QVariantList items;
    for (int n = in.below(4); n > 0; --n)
        items.append(QVariant::fromValue(qint16(number(in))));
    return items;
}

} // namespace

QString key(FuzzBytes &in)
{
    const QString real = RealKeys.at(in.below(int(RealKeys.size())));
    switch (in.below(6)) {
    case 0: return real;
    case 1: return real.toLower();
    case 2: return mixedCase(real, in.word());
    case 3: return in.pick({QStringLiteral(" "), QStringLiteral("_"), QStringLiteral("2"), QStringLiteral("\u0130")})
                   + real;
    case 4: {
        // The stem runs from nothing to the whole name, so with "Righe" the result may be pure
        // junk, "Rig" plus junk, or the exact name when the junk is empty.
        const QString stem = real.left(in.below(int(real.size()) + 1));
        return stem + junk(in);
    }
    default: return junk(in);
    }
}

qint64 number(FuzzBytes &in)
{
    if (in.below(8) < 5)
        return in.below(12) - 3;   // counts -3..8
    switch (in.below(4)) {
    // 13 and 14 are here as a pair of counts: 13 × 14 = 182 cells, one over the limit of 181.
    case 0: return in.pick<qint64>({0, 1, 2, 13, 14, 181, 182, 32767, -32768, 32768, -32769, 65535});
    // These literals stay positive in 64 bits. 0x80000012 is 2147483666, and the same 32 bits read
    // as signed are -2147483630, which is listed too.
    case 1: return in.pick<qint64>({0x80000012, 0x8000000F, 0x800000FF, 0x8000001F, 0x80000000, 0xFFFFFFFF,
                                    0x7FFFFFFF, -2147483630, std::numeric_limits<qint32>::min(), 0x00FFFFFF,
                                    0x01000000});
    case 2: return in.below(16) - 5;   // line widths -5..10
    default: return in.oneIn(2) ? qint64(qint32(in.word())) : qint64(in.wide());
    }
}

QVariant value(FuzzBytes &in)
{
    switch (in.below(17)) {
    // The narrowing casts wrap on purpose: 65535 becomes -1 here, and -1 becomes 4294967295 as a
    // quint32 below.
    case 0: return QVariant::fromValue(qint16(number(in)));
    case 1: return QVariant::fromValue(qint32(number(in)));
    case 2: return QVariant::fromValue(number(in));
    case 3: return QVariant::fromValue(quint32(number(in)));
    case 4: return QVariant::fromValue(quint64(in.oneIn(2) ? number(in) : qint64(in.wide())));
    case 5: return fraction(in);
    case 6: return QVariant::fromValue(float(fraction(in)));
    case 7: return in.oneIn(2);
    case 8: return in.pick({QStringLiteral("3"), QStringLiteral("tre"), QString(), QStringLiteral("-1"),
                            QStringLiteral("&H80000012")});
    case 9: return picture(in);
    case 10: return QPixmap::fromImage(picture(in));
    case 11: return QVariant();
    // Unlike the empty variant above, this one is valid and holds a null pointer, so isValid()
    // does not catch it.
    case 12: return QVariant::fromValue(nullptr);
    case 13: return list(in);
    case 14: {
        if (!in.oneIn(2))
            return QColor(QRgb(in.word()));
        // The width is drawn first by name, because the order in which arguments are evaluated is
        // unspecified.
        const int width = side(in);
        return QSize(width, side(in));
    }
    case 15: return QVariant::fromValue(char(in.byte()));
    default: return QVariant::fromValue(quint8(in.byte()));
    }
}

QVariant valueFor(FuzzBytes &in, QMetaType type)
{
    if (type == QMetaType::fromType<QVariant>()) {
        switch (in.below(4)) {
        case 0: return QVariant();
        case 1: return QPixmap::fromImage(picture(in));
        default: return picture(in);
        }
    }
    // The other half of the time a Boolean property falls through to the numbers below.
    if (type == QMetaType::fromType<bool>() && in.oneIn(2))
        return in.oneIn(2);
    switch (in.below(4)) {
    case 0: return QVariant::fromValue(qint16(number(in)));
    case 1: return QVariant::fromValue(qint32(number(in)));
    case 2: return QVariant::fromValue(number(in));
    default: return fraction(in);
    }
}

QImage picture(FuzzBytes &in)
{
    if (in.oneIn(8))
        return QImage();
    const QImage::Format format = in.pick({QImage::Format_RGB32, QImage::Format_ARGB32,
                                           QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888,
                                           QImage::Format_Indexed8, QImage::Format_Mono, QImage::Format_Grayscale8,
                                           QImage::Format_RGB16, QImage::Format_Alpha8});
    const int width = side(in);
    QImage image(width, side(in), format);
    if (format == QImage::Format_Indexed8 && !image.isNull())
        image.setColorCount(in.below(3));   // none at all is allowed too
    // Indexed pictures take colour indexes, the others colours.
    const auto ink = [&in, &image]() -> uint {
        return image.colorCount() > 0 ? uint(in.below(image.colorCount())) : in.word();
    };
    // An indexed picture may have an empty table, from which no index can be drawn, so it starts
    // as all zeros.
    image.fill(image.format() == QImage::Format_Indexed8 ? 0u : ink());
    const bool paintable = !image.isNull() && (image.format() != QImage::Format_Indexed8 || image.colorCount() > 0);
    // The number of dots is drawn before paintable is tested. A null picture has no pixel to
    // choose, and a table without colours has no valid index to set.
    for (int n = in.below(4); n > 0 && paintable; --n) {
        const int x = in.below(image.width());
        const int y = in.below(image.height());
        image.setPixel(x, y, ink());
    }
    image.setDevicePixelRatio(in.pick({1.0, 1.0, 2.0, 0.5}));
    return image;
}

QPointF position(FuzzBytes &in)
{
    const auto coordinate = [&in]() -> double {
        const int kind = in.below(4);
        if (kind < 3) {
            const double whole = in.below(256);
            const double part = in.pick({0.0, 0.5, 0.25, 0.75});
            return kind < 2 ? whole * 2 + part : -whole - part;   // on a control of up to 512, or just before it
        }
        // Far values lie past the 16-bit and 32-bit ranges. Each axis is drawn separately, so one
        // may be far off while the other is on the control.
        return in.pick({1e6, -1e6, 32768.0, -32769.0, 2147483648.0, -2147483649.0, 1e12, -1e12, 1e20, -1e20});
    };
    const double x = coordinate();
    return QPointF(x, coordinate());
}

QString describe(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("none");
    // Pictures have no text form in QVariant, so toString() would leave them blank.
    if (value.metaType() == QMetaType::fromType<QImage>()) {
        const QImage image = value.value<QImage>();
        return QStringLiteral("QImage %1x%2 format %3").arg(image.width()).arg(image.height()).arg(int(image.format()));
    }
    if (value.metaType() == QMetaType::fromType<QPixmap>()) {
        const QPixmap pixmap = value.value<QPixmap>();
        return QStringLiteral("QPixmap %1x%2").arg(pixmap.width()).arg(pixmap.height());
    }
    return QStringLiteral("%1 %2").arg(QLatin1String(value.typeName()), value.toString());
}

} // namespace fuzzvalues
