#pragma once

#include "platform/SqlValue.h"

#include <QHash>

#include <functional>

namespace tarnix {

/// The columns of a record type: the one table behind its row mapping, its schema and its column lists.
/// A record offers it as `static const RecordMap<Record>& Columns()`.
template<class Record>
class RecordMap {
public:
    struct Column {
        QString name;
        QString declaredType;
        std::function<void(Record&, const SqlValue&)> write;
        std::function<SqlValue(const Record&)> read;
    };

    /// `field` is a member pointer, or a generic callable that gives a reference into a record, const or not.
    /// Without `declaredType` the column is declared INTEGER, REAL or TEXT after the field's type.
    template<class Field>
    RecordMap& Add(const QString& name, Field field, const char* declaredType = nullptr)
    {
        using Value = std::remove_cvref_t<std::invoke_result_t<Field, Record&>>;
        const char* natural = std::is_same_v<Value, QString> ? "TEXT"
            : std::is_floating_point_v<Value>                ? "REAL"
                                                             : "INTEGER";
        indexByName.insert(name, columns.size());
        columns.push_back({name, QString::fromLatin1(declaredType ? declaredType : natural),
            [field](Record& record, const SqlValue& value) { std::invoke(field, record) = value.As<Value>(); },
            [field](const Record& record) { return SqlValue(std::invoke(field, record)); }});
        return *this;
    }

    /// The column of exactly this name, letter case included; null when the record has none.
    [[nodiscard]] const Column* Find(const QString& name) const
    {
        const auto found = indexByName.constFind(name);
        return found == indexByName.cend() ? nullptr : &columns[*found];
    }

    [[nodiscard]] const std::vector<Column>& All() const { return columns; }

private:
    std::vector<Column> columns;
    QHash<QString, std::size_t> indexByName;
};

} // namespace tarnix
