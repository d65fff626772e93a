/*
 * Turns each kind of search into a List: a query to run, the notice to give and the source of the
 * cards. Show runs the query, hands the identifiers to the results and, if that succeeds, keeps
 * the List as the current one. Changing the order or the maximum stats runs the kept query again.
 * What a query reads from the form is therefore fresh on each run, while what it captured stays as
 * it was when the search began.
 */
#include "search/players/PlayerSearch.h"

#include "data/NameMatch.h"
#include "shell/popups/NotificationController.h"

namespace tarnix {

PlayerSearch::PlayerSearch(const SimplePlayerQuery& players, SearchPlayerDatabaseScript& form, PlayerResults& results,
    SearchByMaxStatScript& maxStats, NotificationController& toast)
    : players(players)
    , form(form)
    , results(results)
    , maxStats(maxStats)
    , toast(toast)
{
}

void PlayerSearch::StringBuilderForButtons()
{
    // The source is fixed here, so a later flip of the switch does not affect a rerun. The filters
    // are read inside the query, so a rerun does pick up changes made to them.
    const PlayerSource source = form.searchMyPlayersSwitch ? PlayerSource::MyTeam : PlayerSource::Main;
    const auto query = [this, source] {
        const ConditionBuilder condition = form.WhereStringBuilder();
        return players.Identifiers(source, condition.Where() + form.SortOrderStringBuilder(), condition.Values());
    };
    Show({query, Notice::Count, source});
}

void PlayerSearch::ShowKind(CardType kind)
{
    // The reset has to come first, since the toggles below start from the state it leaves. For
    // Icon they are Standard, Featured and Trending. Passing false leaves the maximum stats switch
    // alone.
    form.DefaultsButton(false);
    for (const CardType other : {CardType::Standard, CardType::Featured, CardType::Trending, CardType::Icon}) {
        if (other != kind) {
            form.categories.Toggle(static_cast<int>(other));
        }
    }
    StringBuilderForButtons();
}

// The chosen subject is an index into a table of methods: 2, the nation, calls
// PlayerNationalitySearch. A new subject needs an entry both here and in the form's labels, at the
// same position.
void PlayerSearch::NameSearch(const QString& text)
{
    // In the order of the form's subjects.
    static constexpr std::array searches {
        &PlayerSearch::PlayerNameSearch, &PlayerSearch::PlayerTeamNameSearch, &PlayerSearch::PlayerNationalitySearch};
    (this->*searches.at(form.nameSubject.Current()))(text);
}

void PlayerSearch::PlayerNameSearch(const QString& text)
{
    // The bare placeholder makes the name test the whole condition. The team and nation searches
    // put the test inside a subquery instead.
    ShowMatching({"Name", "AccentedName", "JapName"}, text, "%1");
}

void PlayerSearch::HomeScreenPlayerNameSearch(const QString& text)
{
    // The same columns as the suggestions, so that a typed "Müller" finds the cards that it suggests.
    ShowMatching(SimplePlayerQuery::suggestedNameColumns, text, "%1");
}

void PlayerSearch::PlayerTeamNameSearch(const QString& text)
{
    ShowMatching({"teams.Name"}, text,
        "PlayerID IN (SELECT IdPlayer FROM playerAssignments JOIN teams ON TeamId = IdTeam WHERE %1)");
}

void PlayerSearch::PlayerNationalitySearch(const QString& text)
{
    // Finds the national teams whose name matches and takes the cards that share their Country
    // value.
    ShowMatching({"teams.Name"}, text, "Country IN (SELECT teams.Country FROM teams WHERE National = '1' AND %1)");
}

void PlayerSearch::ShowMatching(const QStringList& columns, const QString& text, const QString& where)
{
    if (!text.isEmpty()) {
        // The match is built once and captured, so a rerun looks for the same text even if the
        // input has changed. The sort key is read on each run.
        Show({[this, where, match = NameMatch(columns, text)] {
            return players.Identifiers(
                PlayerSource::Main, " WHERE " + where.arg(match.test) + form.SortKeyClause(), match.values);
        }});
    }
}

void PlayerSearch::DropRemovedCards()
{
    // Runs the query without Show, so an emptied list leaves the results view up. The list goes
    // back to its first page.
    if (showingResults && current && results.Source() == PlayerSource::MyTeam) {
        results.ShowPlayerResults(current->query(), current->source);
    }
}

void PlayerSearch::StringBuilderForFavoritesButtons()
{
    Show({[this] {
        const ConditionBuilder condition = form.FavoritesButtonWhereStringBuilder();
        return players.Identifiers(
            PlayerSource::Main, condition.Where() + form.SortOrderStringBuilder(), condition.Values());
    }});
    // The list above reads the favourites itself and does not need the switch. While it is on, it
    // limits the form's own search to favourites.
    form.SetFavoritesSwitch(true);
}

void PlayerSearch::StringBuilderForShortListButton(const std::vector<PlayerId>& playerIdList)
{
    ConditionBuilder condition;
    condition.OneOf("PlayerID", playerIdList);
    // It keeps its first order: a new sort key orders only the rows of a page.
    Show({[this, condition, order = form.SortOrderStringBuilder()] {
        return players.Identifiers(PlayerSource::Main, condition.Where() + order, condition.Values());
    }});
}

void PlayerSearch::ShowOtherVersionsInDatabase(const std::vector<PlayerId>& otherPlayersList)
{
    // The query returns the captured identifiers, so a rerun keeps their sequence, and a new sort
    // key orders just the cards within a page.
    Show({[otherPlayersList] { return otherPlayersList; }, Notice::None});
}

void PlayerSearch::ShowPlayerType(int playerType)
{
    ShowBestFirst("PlayerType", playerType, Notice::OnlyWhenEmpty);
}

/// Only a later change of the sort key puts these lists in its order.
void PlayerSearch::ShowBestFirst(const QString& column, int value, Notice notice)
{
    // The flag lives in the query. Show runs the query before storing it, so the stored copy
    // already has the flag cleared, and a rerun takes the form's order. The column name becomes
    // part of the SQL text, while the value is bound.
    Show({[this, column, value, first = true]() mutable {
              const QString order
                  = std::exchange(first, false) ? " ORDER BY Overall DESC" : form.SortOrderStringBuilder();
              return players.Identifiers(PlayerSource::Main, QString(" WHERE %1 = ?").arg(column) + order, {value});
          },
        notice});
}

void PlayerSearch::PlayerSearchDropdown()
{
    if (current) {
        // Passes a copy, which Show moves back into current on success. After a failure the
        // current list is still there to run again.
        Show(*current);
    }
}

void PlayerSearch::SortBy(int key)
{
    // The key must be set before the rerun, because the query reads the order from the form.
    form.sortOrder.Choose(key);
    PlayerSearchDropdown();
}

void PlayerSearch::ReverseOrder()
{
    form.SetAscending(!form.IsAscending());
    PlayerSearchDropdown();
}

void PlayerSearch::ChooseMaxStats(bool on)
{
    maxStats.SetOn(on);
    if (showingResults) {
        // Reloading the page would not be enough: sorting by a column with a maximum twin can move
        // cards from one page to another.
        PlayerSearchDropdown();
    }
}

void PlayerSearch::Show(List list)
{
    // The query runs before the results are touched, so a failed query leaves the old list in
    // place. A page that cannot be read is handled in ReloadPage and does not count as a failed
    // search here.
    if (!Attempt("A player search", [&] { results.ShowPlayerResults(list.query(), list.source); })) {
        toast.ShowNotification(tr("The search failed"));
        return;
    }
    const int count = results.ResultCount();
    // An empty result does not switch views, so a search from the form stays on the form.
    if (count > 0) {
        SetShowingResults(true);
        emit screenWanted();
    }
    if (list.notice == Notice::Count || (list.notice == Notice::OnlyWhenEmpty && count == 0)) {
        toast.ShowResultCount(count);
    }
    // Stored last, after the notice and source have been used and with any state that the query
    // changed while running.
    current = std::move(list);
}

void PlayerSearch::SetShowingResults(bool shown)
{
    if (std::exchange(showingResults, shown) != shown) {
        emit viewChanged();
    }
}

} // namespace tarnix
