/*
 * Makes a search source that queries the teams for each typed text and turns every match into a
 * row that opens the club.
 */
#include "teams_real_life/TeamSuggestions.h"

namespace tarnix {

AutoCompleteManager::Source TeamSuggestions(
    const SimpleTeamQuery& query, const LocalizationController& localization, std::function<void(int)> open)
{
    // The source keeps references to `query` and `localization`, so both must outlive it. `open`
    // is copied into each suggestion, which can thus run after the source is gone.
    return [&query, &localization, open = std::move(open)](const QString& text) {
        std::vector<AutoCompleteManager::Suggestion> suggestions;
        for (const Team& team : query.AutoCompleteTeamNameSearch(text)) {
            suggestions.push_back(
                {localization.Shown(team.Name, team.NameJapanese), [open, id = team.TeamId] { open(id); }});
        }
        return suggestions;
    };
}

} // namespace tarnix
