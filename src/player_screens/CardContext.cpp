/*
 * Turns a player's row into what a card shows, and looks up cards by id. `FaceOf` gathers texts,
 * figures and picture addresses, `Fetch` wraps a caller's query so that errors end in the log, and
 * `TitleOf` needs only the name.
 */
#include "player_screens/CardContext.h"

#include "platform/Guarded.h"

namespace tarnix {

Q_LOGGING_CATEGORY(playerLog, "tarnix.players")

CardFace CardContext::FaceOf(const Player& player, bool small) const
{
    const auto card = UrlHelper::Card::Of(player);
    // A small face takes the mini background and has an empty foreground address.
    return {
        .name = localization.Shown(player.Name, player.JapName),
        .overall = player.Overall,
        .position = PlayerPosition(player.RegisteredPosition),
        .positionGroup = static_cast<int>(PlayerColor(player.RegisteredPosition)),
        .condition = player.Condition,
        .stars = PlayerDisplay::StarCount(player.Overall, player.Cost),
        .theme = PlayerDisplay::PlayerThemeColor(static_cast<int>(player.PlayerType)),
        .face = urls.GetPlayerImageUrl(card.id, small, card.type),
        .background = small ? urls.GetPlayerMiniFaceBackgroundImageUrl(card) : urls.GetPlayerBackgroundImageUrl(card),
        .foreground = small ? QUrl() : urls.GetPlayerForegroundImageUrl(card),
    };
}

std::optional<Player> CardContext::Fetch(PlayerId id, const std::function<std::optional<Player>()>& fetch)
{
    std::optional<Player> player;
    // If the fetch throws, `player` stays empty and `Attempt` gives false, so a failed fetch is
    // not also reported as a missing card.
    if (Attempt("Fetching a card", [&] { player = fetch(); }) && !player) {
        qCWarning(playerLog) << "There is no card" << id;
    }
    return player;
}

QString CardContext::TitleOf(PlayerId id) const
{
    std::optional<Player> card = players.SearchPlayerId(id);
    // My Team is asked only when the first search finds nothing.
    if (!card) {
        card = players.SearchPlayerId(id, PlayerSource::MyTeam);
    }
    return card ? localization.Shown(card->Name, card->JapName) : QString();
}

} // namespace tarnix
