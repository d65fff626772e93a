#pragma once

#include "data/SimplePlayerQuery.h"
#include "data/UrlHelper.h"
#include "progression/PlayerSpecialBoostManager.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/LocalizationController.h"
#include "ui/PlayerDisplay.h"

#include <QLoggingCategory>

namespace tarnix {

class FrameLoop;
class Haptics;

Q_DECLARE_LOGGING_CATEGORY(playerLog)

/// What it takes to fetch a card and to show it.
struct CardContext {
    /// With its large pictures, or with the small ones of a list.
    [[nodiscard]] CardFace FaceOf(const Player& player, bool small = false) const;
    /// Runs a fetch; a failure or a missing row is logged and gives nothing.
    [[nodiscard]] static std::optional<Player> Fetch(PlayerId id, const std::function<std::optional<Player>()>& fetch);
    /// The card's name as the lists show it, from My Team when the player database has lost the card; empty when
    /// neither has it.
    [[nodiscard]] QString TitleOf(PlayerId id) const;

    FrameLoop& loop;
    Haptics& haptics;
    const SimplePlayerQuery& players;
    const PlayerSpecialBoostManager& boosts;
    const UrlHelper& urls;
    const LocalizationController& localization;
    const GameSettings& game;
};

} // namespace tarnix
