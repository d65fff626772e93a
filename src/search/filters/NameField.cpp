/*
 * Keeps a typed name together with its suggestions. Edit looks suggestions up in the database,
 * while Fill sets a name without a query and closes the list.
 */
#include "search/filters/NameField.h"

#include "data/WorldQueries.h"
#include "search/filters/LabelledInput.h"

namespace tarnix {
namespace {

// The kind selects the query; the member passed to LabelsOf picks the name out of each result.
QStringList Suggest(DatabaseManager& database, NameField::Kind kind, const QString& text)
{
    switch (kind) {
    case NameField::Kind::Team:
        return LabelsOf(SimpleTeamQuery {database}.AutoCompleteTeamNameSearch(text), &Team::Name);
    case NameField::Kind::SearchScreenTeam:
        return LabelsOf(SimpleTeamQuery {database}.AutoCompleteSearchScreenTeamName(text), &Team::Name);
    case NameField::Kind::League:
        return LabelsOf(SimpleLeagueQuery {database}.AutoCompleteLeagueNameSearch(text), &League::LeagueName);
    case NameField::Kind::Country:
        return LabelsOf(SimpleCountryQuery {database}.AutoCompleteCountryNameSearch(text), &Country::CountryName);
    }
    return {};
}

} // namespace

NameField::NameField(DatabaseManager& database, Kind kind)
    : database(database)
    , kind(kind)
{
}

void NameField::Edit(const QString& typed)
{
    text = typed;
    // Empty text skips the query, so clearing the field also clears the list.
    suggestions = text.isEmpty() ? QStringList() : Suggest(database, kind, text);
    emit changed();
}

void NameField::Fill(const QString& name)
{
    text = name;
    // Emits the change signal for the new text too, so Fill needs none of its own.
    HideSuggestions();
}

void NameField::HideSuggestions()
{
    suggestions.clear();
    emit changed();
}

} // namespace tarnix
