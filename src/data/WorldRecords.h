#pragma once

#include "data/CardIdentity.h"
#include "data/Formation.h"

namespace tarnix {

/// A club or national team with its manager's name and its attacking formation.
struct Team {
    [[nodiscard]] static const RecordMap<Team>& Columns();

    int TeamId = 0;
    int Id2 = 0; ///< The team at the real-life football service.
    int LeagueID2 = 0; ///< Its league there.
    QString Name;
    QString NameJapanese;
    int National = 0;
    int Country = 0;
    int Coach = 0;
    QString coachesName;
    QString JapName; ///< The manager's.
    FormationSlots attacking;
};

struct League {
    [[nodiscard]] static const RecordMap<League>& Columns();

    int LeagueID = 0;
    QString LeagueName;
    QString IdCompetition;
};

struct Country {
    [[nodiscard]] static const RecordMap<Country>& Columns();

    int CountryID = 0;
    QString CountryName;
};

} // namespace tarnix
