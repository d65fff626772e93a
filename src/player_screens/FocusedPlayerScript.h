#pragma once

#include "player_screens/PlayerComparisonMain.h"
#include "progression/GrowthPageReader.h"

namespace tarnix {

class SearchByMaxStatScript;
class SimpleFavoritesQuery;

/// The player screen: one card in training, with its condition, its data-pack history and the ways onward from it.
class FocusedPlayerScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(tarnix::PlayerPotentials* card READ Card CONSTANT)
    Q_PROPERTY(tarnix::GrowthPageReader* growth READ Growth CONSTANT)
    /// The slider of the outside growth page shows in place of its button, and the abilities follow it.
    Q_PROPERTY(bool potentialShown READ PotentialShown NOTIFY potentialShownChanged)
    Q_PROPERTY(bool favourite MEMBER favourite NOTIFY favouriteChanged)
    // The chances of the conditions E to A.
    Q_PROPERTY(QList<qreal> chances MEMBER chances NOTIFY filled)
    Q_PROPERTY(QStringList chanceTexts MEMBER chanceTexts NOTIFY filled)
    Q_PROPERTY(QList<int> conditionHistory MEMBER conditionHistory NOTIFY filled)
    /// The latest version, then the earlier ones; each a map of `label`, `overall` and `selected`.
    Q_PROPERTY(QVariantList history READ History NOTIFY filled)
    /// A heading, then the earlier versions.
    Q_PROPERTY(QStringList historyComparisons READ HistoryComparisons NOTIFY filled)
    /// Empty while there is nothing to compare with in the previous data pack.
    Q_PROPERTY(QString previousPackText READ PreviousPackText NOTIFY filled)
    Q_PROPERTY(bool offersOtherVersions READ OffersOtherVersions NOTIFY filled)
    Q_PROPERTY(bool offersIconicMoment READ OffersIconicMoment NOTIFY filled)
    Q_PROPERTY(bool offersShortlist READ OffersShortlist NOTIFY filled)
    Q_PROPERTY(bool offersSquad READ OffersSquad NOTIFY filled)
    /// Kits are switched on and the card has a club whose kits can be listed.
    Q_PROPERTY(bool offersKits READ ShowKitButtonFunc NOTIFY filled)
    /// The card has a club, and a screen to show it.
    Q_PROPERTY(bool offersClub READ OffersClub NOTIFY filled)
    /// The real player's season can be asked for.
    Q_PROPERTY(bool offersSeasonStats READ OffersSeasonStats NOTIFY seasonStatsChanged)

public:
    FocusedPlayerScript(const CardContext& context, SimpleFavoritesQuery& favourites,
        const SearchByMaxStatScript& maxStats, PlayerComparisonMain& comparison, GrowthPageReader& growth);

    /// Fetches a card and fills the screen with it. When there is none, nothing changes and the result is false.
    bool SearchPlayerId(const PlayerRequest& request);
    /// Fills the screen with the card and asks for the screen, if there is such a card.
    void Open(const PlayerRequest& request);
    /// The same for a link's card, whose screen opens without a step in the history.
    void OpenFromLink(PlayerId id);
    /// A data pack has arrived, perhaps while a card is shown.
    void EnableDatapackPlayerComparison();
    void SetComparepreviousDPButtonText(const QString& version) { previousPackName = version; }
    /// The previous data pack has arrived: the comparison's sides are titled by both packs, and a card that differs
    /// from its row there offers it.
    void PreviousPackReady(const QString& newName, const QString& oldName);

    Q_INVOKABLE void FavoritesPlayerToggle(bool on);
    Q_INVOKABLE void ComparePlayer();
    Q_INVOKABLE void CompareDatapackButton();
    Q_INVOKABLE void PlayerHistoryDropdownSelected(int value);
    /// By its index in `history`.
    Q_INVOKABLE void ShowPlayer(int entry);
    Q_INVOKABLE void ShowOtherVersions() { emit otherVersionsWanted(otherPlayerVersionsIDList); }
    Q_INVOKABLE void ShowIconicMoment() { emit iconicMomentWanted(shown.id); }
    Q_INVOKABLE void AddFocusedPlayerToShortlist() { emit shortlistWanted(shown.id); }
    Q_INVOKABLE void ShowContextMenuForButtons() { emit menuWanted(shown.id, CurrentPlayer().DataPackOneChange > 0); }
    Q_INVOKABLE void OpenWebPage() { emit webPageWanted(shown.id); }
    Q_INVOKABLE void AddPlayerToSquad();
    Q_INVOKABLE void ShowTeamInfo();
    Q_INVOKABLE void ShowPlayerCardForButtons() { emit cardWanted(shown.id); }
    Q_INVOKABLE void ShowKit() { emit kitsWanted(CurrentPlayer().Club); }
    void EnableKits();
    void DisabelKits();
    [[nodiscard]] bool ShowKitButtonFunc() const;
    Q_INVOKABLE void ShowSeasonStats() { emit seasonStatsWanted(); }
    /// The switch of the control file for the real players' seasons.
    void EnableSeasonStats();
    void DisableSeasonStats();
    void SetSeasonStatsOffered(bool on) { on ? EnableSeasonStats() : DisableSeasonStats(); }
    /// Standard and featured cards have a real player whose season the service knows.
    [[nodiscard]] bool ShowSeasonStatsButton(CardType playerType) const;
    /// Asks for the growth page of the card shown.
    Q_INVOKABLE void ShowPlayerPotentialButton();
    Q_INVOKABLE void HidePlayerPotential();

    [[nodiscard]] PlayerPotentials* Card() { return &card; }
    [[nodiscard]] GrowthPageReader* Growth() { return &growth; }
    [[nodiscard]] bool PotentialShown() const { return potentialShown; }
    [[nodiscard]] QVariantList History() const;
    [[nodiscard]] QStringList HistoryComparisons() const;
    [[nodiscard]] QString PreviousPackText() const;
    [[nodiscard]] bool OffersOtherVersions() const;
    [[nodiscard]] bool OffersIconicMoment() const { return CurrentPlayer().PlayerType == CardType::Icon; }
    [[nodiscard]] bool OffersShortlist() const;
    [[nodiscard]] bool OffersSquad() const;
    [[nodiscard]] bool OffersClub() const;
    [[nodiscard]] bool OffersSeasonStats() const { return ShowSeasonStatsButton(CurrentPlayer().PlayerType); }

signals:
    void filled();
    void favouriteChanged();
    void potentialShownChanged();
    /// The screen has opened on a new card.
    void refreshed();

    void playerWanted(const tarnix::PlayerRequest& request);
    void screenWanted();
    void linkedScreenWanted();
    void otherVersionsWanted(const std::vector<tarnix::PlayerId>& ids);
    void iconicMomentWanted(tarnix::PlayerId id);
    void shortlistWanted(tarnix::PlayerId id);
    void menuWanted(tarnix::PlayerId id, bool hasPreviousVersion);
    void webPageWanted(tarnix::PlayerId id);
    /// The card as trained, at the level shown.
    void squadWanted(const tarnix::Player& card, int level, bool myClubPlayer);
    void teamWanted(int clubId);
    void cardWanted(tarnix::PlayerId id);
    void kitsWanted(int teamId);
    void seasonStatsChanged();
    /// Each card shown names the club and the name by which its real player's season is found.
    void seasonSearchChanged(int clubId, const QString& playerName);
    void seasonStatsWanted();

private:
    [[nodiscard]] const Player& CurrentPlayer() const { return card.Training().Card(); }
    void SetPlayerHistory();

    CardContext context;
    SimpleFavoritesQuery& favourites;
    const SearchByMaxStatScript& maxStats;
    PlayerComparisonMain& comparison;
    GrowthPageReader& growth;
    Guarded<PlayerPotentials> card;
    PlayerRequest shown;
    bool favourite = false;
    bool potentialShown = false;
    bool showKitBool = false;
    bool showSeasonStatsBool = false;
    QList<qreal> chances;
    QStringList chanceTexts;
    QList<int> conditionHistory;
    std::vector<PlayerId> otherPlayerVersionsIDList;
    std::vector<Player> cachedPlayerHistoryList;
    std::optional<QString> previousPackName;
};

} // namespace tarnix
