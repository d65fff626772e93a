/*
 * Converts a value to the kind that `As` asks for, whichever kind is stored. A text that is no
 * number reads as 0.
 */
#include "platform/SqlValue.h"

#include <QLocale>

#include <cmath>

namespace tarnix {

std::int64_t SqlValue::ToInteger() const
{
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return *integer;
    }
    if (const auto* text = std::get_if<QString>(&value)) {
        bool whole = false;
        // Whole numbers are parsed directly, since a double would turn "9007199254740993" into
        // 9007199254740992.
        if (const std::int64_t integer = text->toLongLong(&whole); whole) {
            return integer;
        }
    }
    const double real = ToReal();
    // Casting a real outside the 64-bit range is undefined, so it gives 0, as does NaN, which
    // fails the comparison. "3.9" gives 3.
    return std::abs(real) < 0x1p63 ? static_cast<std::int64_t>(real) : 0;
}

double SqlValue::ToReal() const
{
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return static_cast<double>(*integer);
    }
    if (const auto* text = std::get_if<QString>(&value)) {
        return text->toDouble();
    }
    return IsNull() ? 0 : std::get<double>(value);
}

QString SqlValue::ToText() const
{
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return QString::number(*integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return QString::number(*real, 'g', QLocale::FloatingPointShortest);
    }
    return IsNull() ? QString() : std::get<QString>(value);
}

} // namespace tarnix
