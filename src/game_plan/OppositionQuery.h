#pragma once

#include "managers/SimpleManagerQuery.h"

#include <QList>
#include <QPointF>

#include <random>

namespace tarnix {

class LocalizationController;

/// An opposition manager as the look-ups find him.
struct OppositionChoice {
    int Id = 0;
    /// His name, a line break, and his attacking formation's name.
    QString label;
};

/// His attacking formation, slot 11 first and slot 1 last.
struct OppositionFormation {
    QList<QPointF> oppositionFormationPos;
    QList<int> oppositionPositions;
};

/// The manager look-ups of the game plan's opponent.
class OppositionQuery {
public:
    OppositionQuery(const SimpleManagerQuery& query, const LocalizationController& localization);

    /// Manager `searchId` from My Team or the player database, named in the script that the lists show.
    [[nodiscard]] std::optional<OppositionChoice> SquadBuilderSearchOppositionManagerId(
        int searchId, bool myClubManager) const;
    /// One of the ten most adaptable managers, by his Latin name; none when the database has no manager.
    [[nodiscard]] std::optional<OppositionChoice> SquadBuilderSearchRandomOppositionManagerId(
        std::mt19937& random) const;
    /// Always from the player database: a manager whom it lacks has no formation here.
    [[nodiscard]] std::optional<OppositionFormation> SquadBuilderSearchOppositionFormation1(int searchId) const;

    /// The most managers that the random pick draws from.
    static constexpr int randomPool = 10;

private:
    const SimpleManagerQuery& query;
    const LocalizationController& localization;
};

} // namespace tarnix
