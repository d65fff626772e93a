#pragma once

#include "data/CardIdentity.h"
#include "platform/RecordMap.h"

namespace tarnix {

/// The few columns of a card that the staging tools select, read by name as the player record reads them: a column
/// that a query does not select stays 0 or empty. Light, since the tools read tens of thousands at once.
struct StagedPlayer {
    [[nodiscard]] static const RecordMap<StagedPlayer>& Columns()
    {
        static const RecordMap<StagedPlayer> columns = RecordMap<StagedPlayer>()
                                                           .Add("PlayerID", &StagedPlayer::PlayerID)
                                                           .Add("Name", &StagedPlayer::Name)
                                                           .Add("PlayerType", &StagedPlayer::PlayerType)
                                                           .Add("LevelCap", &StagedPlayer::LevelCap)
                                                           .Add("Cost", &StagedPlayer::Cost)
                                                           .Add("Variation", &StagedPlayer::Variation)
                                                           .Add("BoostID", &StagedPlayer::BoostID);
        return columns;
    }

    PlayerId PlayerID = 0;
    QString Name;
    int PlayerType = 0;
    int LevelCap = 0;
    int Cost = 0;
    int Variation = 0;
    int BoostID = 0;
};

} // namespace tarnix
