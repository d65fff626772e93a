/*
 * Holds the values of the search form and turns them into two tests: a condition for the database,
 * and a filter for shapes that is applied to the loaded managers. A search needs both, and both
 * depend on the current entries at the time of the call. A custom formation is described by the
 * pitch, any other by the name and the two counts.
 */
#include "managers/SearchManagerDatabase.h"

#include "data/SimpleFavoritesQuery.h"
#include "platform/Terms.h"

#include <ranges>
#include <set>

namespace tarnix {
namespace {

// The entries of the formation drop-down.
constexpr int customEntry = 1;
// Entry 0 is "Any" and entry 1 is custom, so entry 2 stands for formationNames[0].
constexpr int firstNamedEntry = 2;

constexpr int mostStrikers = 3;
constexpr int mostAttackingMids = 4;
constexpr int topOfScale = 10;

/// "Any", and then each count at its own index.
LabelledInput::LabelSource CountsUpTo(int most)
{
    // The end of iota is excluded, so a `most` of 3 gives 1, 2 and 3. With "Any" at index 0, the
    // chosen index is itself the count, and 0 asks for nothing.
    return [most] {
        return TacticSelector::OrAny(LabelsOf(std::views::iota(1, most + 1), [](int n) { return QString::number(n); }));
    };
}

} // namespace

SearchManagerDatabase::SearchManagerDatabase(
    const Terms& terms, const GameSettings& game, SimpleFavoritesQuery& favourites)
    : favourites(favourites)
    , formationDropdown(terms, [this] { return TacticSelector::OrAny(QStringList {tr("Custom")} + formationNames); })
    , numberOfStrikersDropdown(terms, CountsUpTo(mostStrikers))
    , numberOfAttackingMidsDropdown(terms, CountsUpTo(mostAttackingMids))
    , dropDownList(TacticSelector::All(terms))
    , ranges(terms, {{"SupportRange", 1, topOfScale}, {"DefensiveLine", 1, topOfScale}, {"Compactness", 1, topOfScale}})
    , pitch(game)
{
    connect(&terms, &Terms::languageChanged, &pitch, &ManagerPitchFormationSearch::Refresh);
    connect(&formationDropdown, &Choice::changed, this, [this] {
        // Filter ignores the two counts for a custom formation, so they go back to "Any" rather
        // than show a demand without effect.
        if (IsCustomFormation()) {
            ResetCounts();
        }
        emit changed();
    });
}

void SearchManagerDatabase::OfferFormationsOf(const std::vector<Manager>& managers)
{
    // The set drops shapes that several managers share and puts the rest in string order.
    std::set<QString> names;
    for (const Manager& manager : managers) {
        names.insert({FormationCalculator(manager.attacking), FormationCalculator(manager.defensive)});
    }
    // The chosen index refers to the old names. Kept across the swap, it could mean another shape
    // or lie past the end of the new list.
    formationDropdown.Reset();
    formationNames = QStringList(names.begin(), names.end());
    formationDropdown.Relabel();
}

void SearchManagerDatabase::SetAscending(bool on)
{
    ascending = on;
    emit changed();
}

void SearchManagerDatabase::DefaultsButton()
{
    ResetCounts();
    // A custom choice survives, but its pitch is still emptied below.
    if (!IsCustomFormation()) {
        formationDropdown.Reset();
    }
    std::ranges::for_each(dropDownList, &Choice::Reset);
    ranges.Reset();
    pitch.DefaultPlayerPositions();
    defensive = false;
    emit changed();
}

void SearchManagerDatabase::ClearName()
{
    name.clear();
    emit changed();
}

ConditionBuilder SearchManagerDatabase::ManagerWhereStringBuilder() const
{
    ConditionBuilder condition;
    for (const auto& selector : dropDownList) {
        selector->AddTo(condition, Set());
    }
    ranges.AddTo(condition, QString("%1") + ColumnSuffix(Set()));
    // The favourites are asked for at each search, so the form keeps no list of its own to update.
    if (favoritesOnly) {
        condition.OneOf("Id", favourites.FavoriteManagers());
    }
    return condition;
}

FormationFilter SearchManagerDatabase::Filter() const
{
    if (IsCustomFormation()) {
        // The counts and the name stay at their defaults, which ask for nothing.
        return {.zones = pitch.CalculatePlayerPostions()};
    }
    // value() returns an empty string for an index out of range. "Any" gives 0 - 2 = -2 and so no
    // name, while entry 3 gives index 1, the second name.
    return {.strikers = numberOfStrikersDropdown.Current(),
        .attackingMidfielders = numberOfAttackingMidsDropdown.Current(),
        .name = formationNames.value(formationDropdown.Current() - firstNamedEntry)};
}

bool SearchManagerDatabase::IsCustomFormation() const
{
    return formationDropdown.Current() == customEntry;
}

QVariant SearchManagerDatabase::Selectors() const
{
    QList<QObject*> list;
    // The list only lends these pointers; dropDownList goes on owning the selectors.
    for (const auto& selector : dropDownList) {
        list.append(selector.get());
    }
    return QVariant::fromValue(list);
}

void SearchManagerDatabase::ResetCounts()
{
    numberOfStrikersDropdown.Reset();
    numberOfAttackingMidsDropdown.Reset();
}

} // namespace tarnix
