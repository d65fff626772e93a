/*
 * Turns typed text into suggestions, each with an action that searches for the chosen name. The
 * returned function keeps references to both arguments, so they must outlive it.
 */
#include "managers/ManagerSuggestions.h"

namespace tarnix {

AutoCompleteManager::Source ManagerSuggestions(const ManagerContext& context, ManagerResults& results)
{
    return [&context, &results](const QString& text) {
        std::vector<AutoCompleteManager::Suggestion> suggestions;
        for (const Manager& found : context.query.AutoCompleteManagerNameSearch(text)) {
            suggestions.push_back({context.NameOf(found),
                [&results, name = found.coachesName] { results.HomeScreenManagerNameSearch(name); }});
        }
        return suggestions;
    };
}

} // namespace tarnix
