/*
 * Each search hands its list to ShowManagerResults, which stores it with the form's formation set,
 * goes to page 1 and reports the count. Rows are then built for one page at a time from the stored
 * list, so paging runs no new search. The view's row numbers are relative to the page, and IdAt
 * turns them back into places in the list.
 */
#include "managers/ManagerResults.h"

#include "shell/popups/NotificationController.h"

#include <ranges>

namespace tarnix {

ManagerResults::ManagerResults(
    const ManagerContext& context, SearchManagerDatabase& form, NotificationController& toast)
    : context(context)
    , form(form)
    , toast(toast)
{
}

void ManagerResults::StringBuilder()
{
    // The name takes no part in this search; left in place, it would suggest that the list follows
    // it.
    form.ClearName();
    const ManagerSource source = form.myTeamOnly ? ManagerSource::MyTeam : ManagerSource::Main;
    ShowManagerResults(
        {.managers = Filtered(context.query.Matching(form.ManagerWhereStringBuilder(), source, form.IsAscending())),
            .source = source,
            .sortable = true});
}

void ManagerResults::ManagerOrTeamNameSearch()
{
    // An empty name leaves the present list and page untouched.
    if (!form.name.isEmpty()) {
        ShowManagerResults({Filtered(context.query.ByManagerOrTeamName(form.name))});
    }
}

void ManagerResults::ReverseOrder()
{
    form.SetAscending(!form.IsAscending());
    StringBuilder();
}

void ManagerResults::ShowUpdatedManagers()
{
    // The reset must come first: it returns the form to the attacking set, which
    // ShowManagerResults then copies into the list.
    form.DefaultsButton();
    ShowManagerResults({context.query.Updated()});
}

void ManagerResults::HomeScreenManagerNameSearch(const QString& name)
{
    form.ClearName();
    ShowManagerResults({context.query.BySuggestedName(name)});
    if (!list.managers.empty()) {
        emit screenWanted();
    }
}

void ManagerResults::ShowMyClubManagers()
{
    ShowManagerResults({context.query.All(ManagerSource::MyTeam), ManagerSource::MyTeam});
    if (list.managers.empty()) {
        toast.ShowNotification(tr("Add managers to your team first"));
    } else {
        emit myClubManagersShown();
    }
}

void ManagerResults::NextPage(int pageNo)
{
    // Zero and below become page 1. A page past the end is accepted and gives no rows.
    page = std::max(pageNo, 1);
    RefreshRows();
    emit pageChanged();
}

void ManagerResults::ShowManagerSearchPanel()
{
    SetShown(false);
    emit screenWanted();
}

void ManagerResults::RefreshRows()
{
    rows.clear();
    // Page 3 drops 40 managers and takes up to 20, which are entries 40 to 59.
    for (const Manager& manager : list.managers | std::views::drop((page - 1) * searchResultLimitPublic)
            | std::views::take(searchResultLimitPublic)) {
        rows.append(QVariantMap {{"name", context.NameOf(manager)}, {"team", manager.Name},
            {"face", context.urls.GetManagerImageUrl(manager.Id)},
            {"favourite", context.favourites.CheckIfManagerAlreadyInDatabase(manager.Id)},
            {"formation", context.FormationOf(manager, list.set)}});
    }
    emit rowsChanged();
}

int ManagerResults::Pagination() const
{
    // Rounds up: 41 results give (41 + 19) / 20 = 3 pages, and no results give 0. The cap limits
    // this count only; NextPage still accepts page 101.
    return std::min((ResultCount() + searchResultLimitPublic - 1) / searchResultLimitPublic, maxPageButtonLimit);
}

std::vector<Manager> ManagerResults::Filtered(std::vector<Manager> managers) const
{
    // The shape is tested here, on the loaded records and before paging, so that the result count
    // and the page count cover only accepted managers.
    const FormationFilter filter = form.Filter();
    std::erase_if(managers, [&](const Manager& manager) {
        return !filter.Accepts(SlotsOf(manager, form.Set()), context.game.IsMobileVersion());
    });
    return managers;
}

int ManagerResults::IdAt(int row) const
{
    // Rows count from 0, so row 4 of page 2 is entry 24. A row past the end of the list makes at()
    // throw.
    return list.managers.at((page - 1) * searchResultLimitPublic + row).Id;
}

void ManagerResults::ShowManagerResults(List found)
{
    list = std::move(found);
    // Must precede NextPage, which builds the rows from this set. Keeping it here also holds the
    // list steady when the form is switched afterwards.
    list.set = form.Set();
    NextPage(1);
    // An empty result leaves `shown` as it was, so the form stays in view if it was there.
    if (!list.managers.empty()) {
        SetShown(true);
    }
    toast.ShowResultCount(ResultCount());
}

void ManagerResults::SetShown(bool wanted)
{
    shown = wanted;
    emit shownChanged();
}

} // namespace tarnix
