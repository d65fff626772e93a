#pragma once

#include "data/Formation.h"
#include "data/TrainingGroup.h"

namespace tarnix {

/// A manager with his team and both formations: one row of `coaches` joined by `managerJoin`.
struct Manager {
    [[nodiscard]] static const RecordMap<Manager>& Columns();

    int Id = 0;
    int FavoriteManagerID = 0;
    int Country = 0;
    QString coachesName;
    QString JapName;
    int Adaptability = 0;
    int Coach = 0;
    int TeamId = 0;
    int teamsCountry = 0;
    QString Name; ///< The team's.
    int New = 0;
    EnumArray<Playstyle> playstyles;
    int Affinity = 0;
    int formationid = 0;
    Playstyle TacticTypeF1 = Playstyle::PossessionGame;
    Playstyle TacticTypeF2 = Playstyle::PossessionGame;
    FormationSlots attacking;
    FormationSlots defensive;
};

inline constexpr auto managerJoin = "INNER JOIN teams ON coach = Id INNER JOIN formations ON formationid = TeamId";

/// No text for an unknown code.
[[nodiscard]] QString AffinityName(int affinity);

} // namespace tarnix
