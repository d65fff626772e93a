#pragma once

#include "player_screens/CardContext.h"
#include "ui/RowList.h"

#include <QtQml/qqmlregistration.h>

namespace tarnix {

class ContextMenuController;
class Controller;
class PlayerComparisonMain;

/// What cards are read from, and where a press on one leads.
struct CardServices {
    const CardContext& context;
    Controller& controller;
    ContextMenuController& menu;
    PlayerComparisonMain& comparison;
};

/// How the cards of one list show and open.
struct CardOptions {
    /// For a card that opens the player screen; its `id` and `allocation` are each card's own.
    PlayerRequest request;
    /// The card opens with the training that its record holds for the level cap.
    bool withAllocation = false;
    /// The key stats and the radar are those at the level cap.
    bool maxStats = false;
    /// A press compares the card with its previous version instead of opening it.
    bool showDatapackChange = false;
    /// A featured group's card: large pictures, emblems, progression lines and a radar.
    bool featured = false;
};

/// The cards behind any number of `TOTWCard`s, which take the role `card`, and what a press on each does.
/// A card that is given by its identifier is read only when a view asks for it.
class CardList : public tarnix::RowList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    explicit CardList(const CardServices& services);

    void SetItems(std::vector<PlayerId> cards, const CardOptions& chosen = {});
    void SetRecords(std::vector<Player> cards, const CardOptions& chosen = {});
    void Clear() { SetItems({}); }

    Q_INVOKABLE void ShortPress(int row);
    Q_INVOKABLE void ShowContextMenu(int row);
    Q_INVOKABLE void AddPlayerToShortList(int row);

    [[nodiscard]] const std::vector<PlayerId>& Ids() const { return ids; }
    [[nodiscard]] int Count() const { return static_cast<int>(ids.size()); }

    [[nodiscard]] int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count(); }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "card"}}; }

signals:
    void countChanged();

private:
    void Reset(std::vector<PlayerId> newIds, std::vector<Player> newRecords, const CardOptions& chosen);
    /// A blank one when it cannot be read.
    [[nodiscard]] Player CardAt(int row) const;

    CardServices services;
    CardOptions options;
    std::vector<PlayerId> ids;
    /// Empty, or one for each of `ids`.
    std::vector<Player> records;
};

} // namespace tarnix
