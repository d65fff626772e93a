/*
 * Holds which columns the result table shows, and keeps the choice in the settings under a key per
 * column. Choices made in bulk go through ChooseWhere, and a change of the choice emits `changed`,
 * which saves it. The table is asked to refresh when the options are closed through
 * CloseTableViewOptionsAndRefreshTable, not at every toggle.
 */
#include "search/players/PlayerDBTableView.h"

#include "platform/StoredSettings.h"

namespace tarnix {
namespace {

QString KeyOf(const StatColumn& column)
{
    return "Table Option " + column.normalColumnName;
}

} // namespace

PlayerDBTableView::PlayerDBTableView(const Terms& terms, StoredSettings& settings)
    : ToggleGroup(terms, [] { return LabelsOf(TableColumns(), &StatColumn::Label); })
    , settings(settings)
{
    // Loaded before the connection is made, so that loading does not set off a save. Only a stored
    // 1 shows a column.
    ChooseWhere([&](const StatColumn& column) { return settings.GetInt(KeyOf(column)) == 1; });
    connect(this, &ToggleGroup::changed, this, &PlayerDBTableView::SaveToggleOptions);
}

void PlayerDBTableView::OpenCloseTableViewOptions()
{
    optionsOpen = !optionsOpen;
    emit optionsOpenChanged();
}

void PlayerDBTableView::CloseTableViewOptionsAndRefreshTable()
{
    if (optionsOpen) {
        OpenCloseTableViewOptions();
        emit refreshWanted();
    }
}

bool PlayerDBTableView::Back()
{
    // Read before closing, which clears it; the result tells whether there was anything to close.
    const bool open = optionsOpen;
    CloseTableViewOptionsAndRefreshTable();
    return open;
}

void PlayerDBTableView::SelectAllTableTogglesButton()
{
    ChooseWhere([](const StatColumn&) { return true; });
}

void PlayerDBTableView::LoadDefaultToggles()
{
    const QStringList defaults {"OffensiveAwareness", "BallControl", "Dribbling", "LowPass", "Finishing",
        "DefensiveAwareness", "Speed", "Acceleration", "PhysicalContact", "Stamina"};
    ChooseWhere([&](const StatColumn& column) { return defaults.contains(column.normalColumnName); });
}

std::vector<StatColumn> PlayerDBTableView::ShownColumns() const
{
    std::vector<StatColumn> shown;
    // Walks the table's columns and not the chosen list, so that they stay in table order whatever
    // the order of toggling.
    for (int i = 0; i < std::ssize(TableColumns()); ++i) {
        if (Chosen().contains(i)) {
            shown.push_back(TableColumns()[i]);
        }
    }
    return shown;
}

void PlayerDBTableView::ChooseWhere(const std::function<bool(const StatColumn&)>& shown)
{
    QList<int> indexes;
    for (int i = 0; i < std::ssize(TableColumns()); ++i) {
        if (shown(TableColumns()[i])) {
            indexes.append(i);
        }
    }
    SetChosen(indexes);
}

void PlayerDBTableView::SaveToggleOptions()
{
    for (int i = 0; i < std::ssize(TableColumns()); ++i) {
        const QString key = KeyOf(TableColumns()[i]);
        // Only values that differ are written, so toggling one column writes one setting.
        if (const int shown = Chosen().contains(i) ? 1 : 0; settings.GetInt(key) != shown) {
            settings.SetInt(key, shown);
        }
    }
}

} // namespace tarnix
