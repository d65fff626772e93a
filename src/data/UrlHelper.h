#pragma once

#include "data/Player.h"
#include "platform/Endpoints.h"

namespace tarnix {

/// Builds the address of every picture on the content server. A card category without art gives an empty address.
class UrlHelper {
public:
    /// What a card's pictures depend on. `variation` is -1 where none is known.
    struct Card {
        static Card Of(const Player& player)
        {
            return {player.PlayerID, player.PlayerType, player.Variation, player.LeagueID};
        }

        PlayerId id = 0;
        CardType type = CardType::Standard;
        int variation = -1;
        int league = 0;
    };

    explicit UrlHelper(const Endpoints& endpoints);

    [[nodiscard]] QUrl GetPlayerImageUrl(PlayerId id, bool miniface, CardType type) const;
    [[nodiscard]] QUrl GetPlayerMiniFaceBackgroundImageUrl(const Card& card) const;
    [[nodiscard]] QUrl GetPlayerBackgroundImageUrl(const Card& card) const;
    [[nodiscard]] QUrl GetPlayerForegroundImageUrl(const Card& card) const;
    [[nodiscard]] QUrl GetManagerImageUrl(std::int64_t id) const;
    [[nodiscard]] QUrl GetCountryImageUrl(std::int64_t id) const;
    [[nodiscard]] QUrl GetTeamImageUrl(std::int64_t id) const;
    [[nodiscard]] QUrl GetLeagueImageUrl(std::int64_t id) const;
    [[nodiscard]] QUrl GetEventImageUrl(const QString& imageName) const;
    [[nodiscard]] QUrl GetIconicMomentImageUrl(PlayerId id) const;

private:
    [[nodiscard]] QUrl Image(const QString& path) const;
    [[nodiscard]] QUrl CardArt(const char* pattern, const Card& card) const;

    const Endpoints& endpoints;
};

} // namespace tarnix
