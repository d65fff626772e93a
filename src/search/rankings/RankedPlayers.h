#pragma once

#include "data/Ability.h"
#include "data/PlayerRequest.h"
#include "ui/RowList.h"

#include <QtQml/qqmlregistration.h>

namespace tarnix {

class Controller;
class Terms;
class UrlHelper;

/// Players in order of merit, each with a rating and his five best abilities.
class RankedPlayers : public tarnix::RowList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")

public:
    struct Row {
        /// What a tap opens.
        PlayerRequest request;
        QString name;
        int rating = 0;
        Abilities abilities;
    };

    RankedPlayers(const Terms& terms, const UrlHelper& urls, Controller& controller);

    void Reset(std::vector<Row> newRows = {});
    void Append(Row row);
    Q_INVOKABLE void SearchPlayerId(int index);
    [[nodiscard]] const std::vector<Row>& Rows() const { return rows; }

    [[nodiscard]] int rowCount(const QModelIndex& parent) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    const UrlHelper& urls;
    Controller& controller;
    std::vector<Row> rows;
};

/// The five highest, equal ones in column order. Defensive Engagement takes no part in rankings.
[[nodiscard]] std::vector<Ability> BestAbilities(const Abilities& abilities);

} // namespace tarnix
