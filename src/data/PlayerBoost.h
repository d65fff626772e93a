#pragma once

#include "data/Ability.h"
#include "platform/RecordMap.h"

namespace tarnix {

/// A special boost: one row of `Boost`, or one entry of the boost feed.
struct PlayerBoost {
    [[nodiscard]] static const RecordMap<PlayerBoost>& Columns();

    std::int64_t BoostID = 0;
    QString Name;
    Abilities increments;
};

} // namespace tarnix
