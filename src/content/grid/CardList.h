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

struct MyGridItemModel;

/// The cards behind any number of `TOTWCard`s, and what a press on each does. Each field of a card is a role of its
/// own, an integer or a text, and a card that is given by its identifier is read only when a view asks for it.
class CardList : public tarnix::RowList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
    /// By position code, for the proficiencies of every card.
    Q_PROPERTY(QStringList positionNames READ PositionNames NOTIFY namesChanged FINAL)

public:
    enum Role {
        NameRole = Qt::UserRole,
        OverallRole,
        PositionRole,
        PositionGroupRole,
        ConditionRole,
        StarsRole,
        ThemeRole,
        FaceRole,
        BackgroundRole,
        ForegroundRole,
        PlayingStyleRole,
        LevelCapRole,
        PotentialRole,
        FootRole,
        DetailsRole,
        PriceRole,
        ProficienciesRole,
        EmblemsRole,
        ProgressionRole,
        RadarRole,
        /// The card's place in the whole list, for a view whose delegates each show only some of its cards.
        EntryRole,
        /// Six of each, highest first.
        KeyStatRole,
        KeyStatNameRole = KeyStatRole + 6,
    };

    explicit CardList(const CardServices& services);
    ~CardList() override;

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
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] static QStringList PositionNames();

signals:
    void countChanged();
    void namesChanged();

private:
    void Reset(std::vector<PlayerId> newIds, std::vector<Player> newRecords, const CardOptions& chosen);
    /// A blank one when it cannot be read.
    [[nodiscard]] Player CardAt(int row) const;
    /// A view asks for every role of a row in turn, so the row last asked for is kept.
    [[nodiscard]] const MyGridItemModel& ItemAt(int row) const;

    CardServices services;
    CardOptions options;
    std::vector<PlayerId> ids;
    /// Empty, or one for each of `ids`.
    std::vector<Player> records;
    mutable std::optional<std::pair<int, std::unique_ptr<MyGridItemModel>>> lastItem;
};

} // namespace tarnix
