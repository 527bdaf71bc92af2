// SPDX-License-Identifier: LGPL-3.0-or-later
#include "component/Variant.h"

#include "component/ErrorCode.h"

#include <QString>
#include <cmath>
#include <limits>

namespace component {
namespace {

// Converts numbers and Booleans held in a QVariant to fixed types, throwing Failure with Overflow
// or TypeMismatch where that cannot be done. The whole-number conversions go through wholeNumber
// and then a range check, and coerce picks the conversion from a target type. True becomes -1 as a
// number.
[[noreturn]] void fail(ErrorCode code) { throw Failure(code); }

// Bool is not listed, so callers must handle it separately.
bool isWholeNumber(int typeId)
{
    switch (typeId) {
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
    case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::LongLong: case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool isFraction(int typeId) { return typeId == QMetaType::Float || typeId == QMetaType::Double; }

// Any number (Booleans included) as a whole number; fractions round half to even.
qint64 wholeNumber(const QVariant &value)
{
    const int type = value.metaType().id();
    if (type == QMetaType::Bool)
        return value.toBool() ? -1 : 0;
    // Unsigned 64-bit values are tested before the signed conversion, which would turn those above
    // the qint64 maximum negative.
    if (type == QMetaType::ULongLong || type == QMetaType::ULong) {
        const quint64 n = value.toULongLong();
        if (n > quint64(std::numeric_limits<qint64>::max()))
            fail(ErrorCode::Overflow);
        return qint64(n);
    }
    if (isWholeNumber(type))
        return value.toLongLong();
    if (isFraction(type)) {
        // Thus 2.5 gives 2 and 3.5 gives 4.
        const double rounded = std::nearbyint(value.toDouble()); // the default mode: half to even
        // The limit lies a little below 2^63, about 9.22e18, so the cast below stays defined.
        // Infinity and NaN count as overflow.
        if (!std::isfinite(rounded) || std::fabs(rounded) > 9.0e18)
            fail(ErrorCode::Overflow);
        return qint64(rounded);
    }
    fail(ErrorCode::TypeMismatch);
}

// Both limits are allowed values.
qint64 inRange(qint64 n, qint64 low, qint64 high)
{
    if (n < low || n > high)
        fail(ErrorCode::Overflow);
    return n;
}

} // namespace

qint16 checkedInteger(qint64 value) { return qint16(inRange(value, -32768, 32767)); }

// Rounding precedes the range check: 32767.4 gives 32767, but 32767.5 rounds to 32768 and
// overflows.
qint16 toInteger(const QVariant &value) { return checkedInteger(wholeNumber(value)); }

qint32 toLong(const QVariant &value)
{
    return qint32(inRange(wholeNumber(value), std::numeric_limits<qint32>::min(),
                          std::numeric_limits<qint32>::max()));
}

// Fractions are compared without rounding, so 0.4 is true although toInteger makes it 0.
bool toBoolean(const QVariant &value)
{
    const int type = value.metaType().id();
    if (type == QMetaType::Bool)
        return value.toBool();
    if (isWholeNumber(type) || isFraction(type))
        return value.toDouble() != 0.0;
    fail(ErrorCode::TypeMismatch);
}

// The cast wraps modulo 2^32, which keeps the bits of a negative number.
quint32 toOleColour(const QVariant &value)
{
    // Colours are stored as signed or unsigned 32-bit numbers alike: 0x80000012 and
    // -2147483630 are the same system colour.
    return quint32(inRange(wholeNumber(value), std::numeric_limits<qint32>::min(),
                           std::numeric_limits<quint32>::max()));
}

double toDouble(const QVariant &value)
{
    const int type = value.metaType().id();
    if (type == QMetaType::Bool)
        return value.toBool() ? -1.0 : 0.0;
    if (isWholeNumber(type) || isFraction(type))
        return value.toDouble();
    fail(ErrorCode::TypeMismatch);
}

QVariant coerce(const QVariant &value, QMetaType target)
{
    // An unsigned target accepts negative numbers through toOleColour: -1 becomes 4294967295.
    switch (target.id()) {
    case QMetaType::QVariant: return value;
    case QMetaType::Bool: return QVariant(toBoolean(value));
    case QMetaType::Short: return QVariant::fromValue(toInteger(value));
    case QMetaType::Int: return QVariant::fromValue(toLong(value));
    case QMetaType::UInt: return QVariant::fromValue(toOleColour(value));
    case QMetaType::Double: return QVariant(toDouble(value));
    case QMetaType::Float: return QVariant::fromValue(float(toDouble(value)));
    default:
        // Other targets need exactly the same type, so a number is not turned into a string, nor
        // the text "5" into a number by the cases above.
        if (value.metaType() == target)
            return value;
        fail(ErrorCode::TypeMismatch);
    }
}

} // namespace component
