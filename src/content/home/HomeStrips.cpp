/*
 * Fills three card lists from database queries; the third is an eleven of different players, one
 * to a position where a candidate is still free. A list stays empty until its method is called.
 */
#include "content/home/HomeStrips.h"

namespace tarnix {

HomeStrips::HomeStrips(const CardServices& services)
    : players(services.context.players)
    , newPlayers(services)
    , inForm(services)
    , eleven(services)
{
}

void HomeStrips::ShowNewPlayersOnHomescreen()
{
    newPlayers.SetItems(players.SearchForNewPlayersForHomescreen());
}

void HomeStrips::ShowInformPlayersOnHomeScreen()
{
    inForm.SetItems(players.SearchForInformPlayersForHomescreen());
}

void HomeStrips::ShowFullInformPlayers()
{
    using enum Position;
    constexpr std::array formation {GK, CB, CB, LB, RB, DMF, CMF, AMF, LWF, RWF, CF};
    eleven.Clear();
    elevenSlots.clear();
    std::vector<PlayerId> playersInSquad;
    const std::vector<std::vector<PlayerId>> candidates
        = players.SearchForInformPlayersForHomescreenByPosition(formation);
    for (int slot = 0; slot < std::ssize(formation); ++slot) {
        for (const PlayerId id : candidates[slot]) {
            // Both CB slots may share candidates, so the first one not yet taken wins, and a slot
            // without one stays out of `elevenSlots`.
            if (std::ranges::find(playersInSquad, id) == playersInSquad.end()) {
                playersInSquad.push_back(id);
                elevenSlots.append(slot);
                break;
            }
        }
    }
    emit elevenChanged();
    eleven.SetItems(std::move(playersInSquad));
}

} // namespace tarnix
