#pragma once

#include <QString>

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <variant>
#include <vector>

namespace tarnix {

/// One SQLite value: NULL, a 64-bit integer, a real number or text. Bound to a statement, it keeps its kind.
class SqlValue {
public:
    using Storage = std::variant<std::monostate, std::int64_t, double, QString>;

    SqlValue() = default;
    template<class T>
        requires std::integral<T> || std::is_enum_v<T> SqlValue(T number)
            : value(static_cast<std::int64_t>(number))
        {
        }
        SqlValue(double number)
            : value(number)
        {
        }
        SqlValue(QString text)
            : value(std::move(text))
        {
        }
        SqlValue(const char* text)
            : value(QString::fromUtf8(text))
        {
        }

        [[nodiscard]] bool IsNull() const
        {
            return std::holds_alternative<std::monostate>(value);
        }
        [[nodiscard]] const Storage& Stored() const
        {
            return value;
        }

        /// The value as an integer, enumeration, floating-point number or `QString`; NULL gives 0 or the empty text.
        template<class T>
        [[nodiscard]] T As() const
        {
            if constexpr (std::is_same_v<T, QString>) {
                return ToText();
            } else if constexpr (std::is_floating_point_v<T>) {
                return static_cast<T>(ToReal());
            } else {
                return static_cast<T>(ToInteger());
            }
        }

        bool operator==(const SqlValue&) const = default;

    private:
        [[nodiscard]] std::int64_t ToInteger() const;
        [[nodiscard]] double ToReal() const;
        [[nodiscard]] QString ToText() const;

        Storage value;
};

using SqlValues = std::vector<SqlValue>;

} // namespace tarnix
