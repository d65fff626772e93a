#pragma once

#include "ui/RowList.h"

#include <QVariant>
#include <qqmlintegration.h>

#include <functional>
#include <vector>

namespace tarnix {

/// Rows of records for a list view, one role per field, each a plain number, text or truth. A delegate names the
/// fields it shows as required properties, so a field that is not there is reported instead of read as nothing.
class RecordRows : public tarnix::RowList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns its rows")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    [[nodiscard]] virtual int Count() const = 0;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    explicit RecordRows(std::vector<QByteArray> fieldNames);

    [[nodiscard]] virtual QVariant Field(int row, int field) const = 0;

private:
    const std::vector<QByteArray> fieldNames;
};

/// The fields of `Row` that a list shows, by their names there.
template<class Row>
struct RecordField {
    QByteArray name;
    std::function<QVariant(const Row&)> value;
};

/// A list of `Row`, replaced as a whole.
template<class Row>
class Records : public RecordRows {
public:
    explicit Records(std::vector<RecordField<Row>> fields)
        : RecordRows(Names(fields))
        , fields(std::move(fields))
    {
    }

    void Replace(std::vector<Row> rows)
    {
        const int before = Count();
        ReplaceRows(
            static_cast<int>(rows.size()), [this] { held.clear(); }, [&] { held = std::move(rows); });
        if (Count() != before) {
            emit countChanged();
        }
    }
    void Clear() { Replace({}); }

    [[nodiscard]] const std::vector<Row>& Rows() const { return held; }
    [[nodiscard]] int Count() const override { return static_cast<int>(held.size()); }

protected:
    [[nodiscard]] QVariant Field(int row, int field) const override
    {
        return fields.at(static_cast<std::size_t>(field)).value(held.at(static_cast<std::size_t>(row)));
    }

private:
    static std::vector<QByteArray> Names(const std::vector<RecordField<Row>>& fields)
    {
        std::vector<QByteArray> names;
        names.reserve(fields.size());
        for (const RecordField<Row>& field : fields) {
            names.push_back(field.name);
        }
        return names;
    }

    const std::vector<RecordField<Row>> fields;
    std::vector<Row> held;
};

} // namespace tarnix
