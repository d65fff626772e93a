/*
 * Holds the header values of one saved squad, which Columns ties to database columns of the same
 * names.
 */
#pragma once

#include "data/CardIdentity.h"
#include "data/TrainingGroup.h"
#include "platform/RecordMap.h"

namespace tarnix {

/// A saved squad's header.
struct Squad {
    [[nodiscard]] static const RecordMap<Squad>& Columns();

    int SquadID = 0;
    QString SquadName;
    Playstyle Tactic = Playstyle::PossessionGame;
    int Tps = 0;
    int Cost = 0;
    int TeamStrength = 0;
};

} // namespace tarnix
