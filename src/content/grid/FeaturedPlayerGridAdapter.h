#pragma once

#include "content/grid/CardList.h"
#include "content/grid/OSASearchPlayerDatabaseScript.h"
#include "data/GridSearch.h"
#include "platform/Guarded.h"
#include "platform/TaskScope.h"
#include "search/stores/MyClubController.h"

namespace tarnix {

class SearchByMaxStatScript;
class SimpleTransferTargetQuery;

/// Where the grid's lists come from, beside the player database.
struct GridSources {
    const SimpleMyClubQuery& myTeam;
    const MyClubController& myClubController;
    const SimpleTransferTargetQuery& transferTargets;
    const OSASearchPlayerDatabaseScript& filter;
    const SearchByMaxStatScript& maxStats;
};

/// The one screen of cards that all card lists share. A search empties it at once and fills it half a second later,
/// unless another has begun by then.
class FeaturedPlayerGridAdapter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::CardList* cards READ Cards CONSTANT)
    Q_PROPERTY(bool searching READ IsSearching NOTIFY stateChanged)
    /// Why there is no card.
    Q_PROPERTY(QString emptyText READ EmptyText NOTIFY stateChanged)
    /// Cards alone, without their details.
    Q_PROPERTY(bool compact MEMBER compact NOTIFY layoutChanged)

public:
    FeaturedPlayerGridAdapter(const CardServices& services, const GridSources& sources, NotificationController& toast);

    void SearchPlayerType(CardType type, bool featuredPlayer);
    void SearchPlayerName(const QString& playerName);
    void SearchMyClubPlayers();
    void SearchFilteredPlayers();
    void SearchPlayerCondition();
    void SearchDataPackChanges();
    void SearchInforPlayersOfTheSeason();
    void SearchNewPlayers();
    void SearchTransferTargets();
    /// `autoAllocatePosition` is a position code, or negative for none.
    void SearchHiddenGemFinder(const std::vector<Player>& playerList, int tps, int autoAllocatePosition);

    Q_INVOKABLE void ChooseCellLayout();

    [[nodiscard]] CardList* Cards() { return &cards; }
    [[nodiscard]] bool IsSearching() const { return searching; }
    [[nodiscard]] QString EmptyText() const;

signals:
    void stateChanged();
    void layoutChanged();
    /// The filter panel's list replaces the one shown.
    void filterApplied();

private:
    /// Empties the grid, which then counts as failed until a list is handed over.
    void Begin();
    void Search(const GridSearch& search, const CardOptions& options = {});
    /// `emptyTerm` is also the notice for an empty list; without one an empty list has no notice of its own.
    void RetrieveDataAndUpdate(std::vector<PlayerId> ids, CardOptions options = {}, const char* emptyTerm = nullptr);
    void FillLater(std::function<void()> fill, const char* emptyTerm);
    Task<> FetchMoreItemsFromDataSourceAndUpdate(std::function<void()> fill);
    Task<> FilterPlayers(ConditionBuilder condition);

    const SimplePlayerQuery& players;
    GridSources sources;
    NotificationController& toast;
    Guarded<CardList> cards;
    const char* emptyReason = "";
    bool searching = false;
    bool compact = false;
    TaskScope fetch;
};

} // namespace tarnix
