/*
 * Serves a growing list of teams to views, with each insertion announced around the edit and the
 * new count signalled after it.
 */
#include "teams_real_life/globe/TeamButtons.h"

#include "data/UrlHelper.h"

namespace tarnix {
namespace {

enum Role { NameRole = Qt::UserRole, EmblemRole };

} // namespace

TeamButtons::TeamButtons(const UrlHelper& urls)
    : urls(urls)
{
}

void TeamButtons::Append(const Team& team)
{
    // The new row's number is the count before the insertion: with three teams it is row 3.
    beginInsertRows({}, Count(), Count());
    teams.push_back(team);
    endInsertRows();
    emit countChanged();
}

void TeamButtons::Clear()
{
    ReplaceRows(
        0, [this] { teams.clear(); }, [] {});
    emit countChanged();
}

int TeamButtons::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a row has no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : Count();
}

QVariant TeamButtons::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const Team& team = teams.at(index.row());
    return role == NameRole  ? QVariant(team.Name)
        : role == EmblemRole ? QVariant(urls.GetTeamImageUrl(team.TeamId))
                             : QVariant();
}

QHash<int, QByteArray> TeamButtons::roleNames() const
{
    return {{NameRole, "name"}, {EmblemRole, "emblem"}};
}

} // namespace tarnix
