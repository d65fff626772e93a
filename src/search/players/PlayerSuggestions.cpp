/*
 * Looks up players for the typed text and makes each one a suggestion that starts a name search
 * when chosen.
 */
#include "search/players/PlayerSuggestions.h"

#include "search/players/PlayerSearch.h"

namespace tarnix {

AutoCompleteManager::Source PlayerSuggestions(const CardContext& context, PlayerSearch& search)
{
    // Both are captured by reference, so they must outlive the returned source and its
    // suggestions.
    return [&context, &search](const QString& text) {
        std::vector<AutoCompleteManager::Suggestion> suggestions;
        for (const Player& player : context.players.AutoCompletePlayerNameSearch(text)) {
            const QString name = context.localization.Shown(player.Name, player.JapName);
            suggestions.push_back({name, [&search, name] { search.HomeScreenPlayerNameSearch(name); }, player.Name});
        }
        return suggestions;
    };
}

} // namespace tarnix
