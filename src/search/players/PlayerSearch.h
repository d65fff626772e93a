#pragma once

#include "search/players/PlayerResults.h"

namespace tarnix {

class NotificationController;

/// Every list that the search screen can show, and which of its two views is up.
class PlayerSearch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool showingResults MEMBER showingResults NOTIFY viewChanged)

public:
    PlayerSearch(const SimplePlayerQuery& players, SearchPlayerDatabaseScript& form, PlayerResults& results,
        SearchByMaxStatScript& maxStats, NotificationController& toast);

    /// The form's search.
    Q_INVOKABLE void StringBuilderForButtons();
    Q_INVOKABLE void ShowLegendPlayers() { ShowKind(CardType::Trending); }
    Q_INVOKABLE void ShowIconicMomentPlayers() { ShowKind(CardType::Icon); }

    // An empty text does nothing.
    /// The search of the form's name subject.
    Q_INVOKABLE void NameSearch(const QString& text);
    Q_INVOKABLE void PlayerNameSearch(const QString& text);
    Q_INVOKABLE void PlayerTeamNameSearch(const QString& text);
    Q_INVOKABLE void PlayerNationalitySearch(const QString& text);
    /// Matches what the home screen's suggestions match, whether `text` was typed or is a suggestion.
    void HomeScreenPlayerNameSearch(const QString& text);

    Q_INVOKABLE void StringBuilderForFavoritesButtons();
    void StringBuilderForShortListButton(const std::vector<PlayerId>& playerIdList);
    void ShowOtherVersionsInDatabase(const std::vector<PlayerId>& otherPlayersList);
    void ShowPlayerType(int playerType);
    Q_INVOKABLE void ShowEpicPlayers() { ShowPlayerType(static_cast<int>(CardType::Epic)); }
    Q_INVOKABLE void ShowDataPackTwoChanges() { ShowBestFirst("DataPackOneChange", 1, Notice::None); }
    Q_INVOKABLE void ShowDataPackThreeChanges() { ShowBestFirst("DataPackTwoChange", 1, Notice::None); }

    /// Runs the current list again, in the current order.
    Q_INVOKABLE void PlayerSearchDropdown();
    // Each runs the list again in its new order.
    Q_INVOKABLE void SortBy(int key);
    Q_INVOKABLE void ReverseOrder();
    /// Only a list that is shown is run again.
    Q_INVOKABLE void ChooseMaxStats(bool on);
    /// A card has left My Team: a list of My Team on screen runs again, without a notice and without asking for the
    /// screen.
    void DropRemovedCards();
    Q_INVOKABLE void ShowPlayerSearchPanel() { SetShowingResults(false); }
    [[nodiscard]] bool IsShowingResults() const { return showingResults; }

signals:
    void viewChanged();
    /// A list has results, which need the search screen.
    void screenWanted();

private:
    enum class Notice { Count, OnlyWhenEmpty, None };

    struct List {
        std::function<std::vector<PlayerId>()> query;
        Notice notice = Notice::Count;
        PlayerSource source = PlayerSource::Main;
    };

    void Show(List list);
    void ShowMatching(const QStringList& columns, const QString& text, const QString& where);
    void ShowKind(CardType kind);
    void ShowBestFirst(const QString& column, int value, Notice notice);
    void SetShowingResults(bool shown);

    const SimplePlayerQuery& players;
    SearchPlayerDatabaseScript& form;
    PlayerResults& results;
    SearchByMaxStatScript& maxStats;
    NotificationController& toast;
    std::optional<List> current;
    bool showingResults = false;
};

} // namespace tarnix
