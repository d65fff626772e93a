/*
 * Shows a named group of cards, such as an agent's, when its button is pressed. `records` holds
 * the group's players and is what `cards` is filled from, so screenshot mode can rework them
 * without another query.
 */
#include "content/home/GroupCards.h"

#include "player_screens/SearchByMaxStatScript.h"
#include "ratings/Multipliers.h"
#include "ratings/OverallRatingCalculator.h"

namespace tarnix {

GroupCards::GroupCards(const CardServices& services, const SearchByMaxStatScript& maxStats, UXManager& navigation)
    : players(services.context.players)
    , maxStats(maxStats)
    , cards(services)
    , specialCardPanel(navigation, BackRank::SpecialPlayerScreen)
{
    connect(&navigation, &UXManager::screensDisabled, &specialCardPanel, &SlideOutPanelScript::Hide);
}

void GroupCards::Assign(CatergoryButtonScript& button, TotwSubClass group)
{
    // The action owns its copy of the group, and fills the cards before the button opens their
    // screen.
    button.action = [this, &button, group = std::move(group)] {
        InstantiateFeaturedAgentAndPlayers(group);
        mostRecentSpecialAgentButton = &button;
        button.CategoryButtonClicked();
    };
}

std::vector<Player> GroupCards::CardsOf(const TotwSubClass& group) const
{
    std::vector<Player> found;
    for (const PlayerId id : group.playerIDList) {
        // Ids that find no player are dropped, so the result can be shorter than the list; the
        // order stays.
        if (std::optional<Player> card = players.SearchPlayerId(id)) {
            found.push_back(std::move(*card));
        }
    }
    return found;
}

void GroupCards::InstantiateFeaturedAgentAndPlayers(const TotwSubClass& group)
{
    records = CardsOf(group);
    title = group.name;
    // Undoes the column count that screenshot mode may have set.
    columns = 0;
    cards.SetRecords(records, {.maxStats = maxStats.IsOn(), .featured = true});
    emit changed();
}

void GroupCards::EnableScreeshotMode(int wantedColumns)
{
    for (Player& card : records) {
        for (const Ability ability : allAbilities) {
            card.abilities[ability] = card.maxAbilities[ability];
        }
        // Comes after the loop, so that the rating is calculated from the raised abilities.
        card.Overall = CalculateOverall22(card, {.tps = highestTps});
    }
    title.clear();
    // At least three columns: 2 becomes 3, while 5 stays 5.
    columns = std::max(3, wantedColumns);
    // `maxStats` can stay off, since `abilities` already holds the maximum values.
    cards.SetRecords(records, {.featured = true});
    emit changed();
}

} // namespace tarnix
