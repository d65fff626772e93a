#pragma once

#include "data/WorldRecords.h"
#include "ui/RowList.h"

#include <qqmlintegration.h>

namespace tarnix {

class UrlHelper;

/// The clubs of the chosen league, as the globe adds them one by one: each with its `name` and `emblem`.
class TeamButtons : public tarnix::RowList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    explicit TeamButtons(const UrlHelper& urls);

    void Append(const Team& team);
    void Clear();
    [[nodiscard]] int Count() const { return static_cast<int>(teams.size()); }
    [[nodiscard]] const std::vector<Team>& Teams() const { return teams; }

    [[nodiscard]] int rowCount(const QModelIndex& parent) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    const UrlHelper& urls;
    std::vector<Team> teams;
};

} // namespace tarnix
