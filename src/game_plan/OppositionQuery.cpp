/*
 * Looks up opposition managers and turns what it finds into plain values for the game plan: an id
 * with a label, or a formation as two parallel lists. Each look-up asks the shared manager query
 * afresh and gives nothing when no manager is found, so callers must test the result. The objects
 * passed to the constructor are held by reference and must outlive this one.
 */
#include "game_plan/OppositionQuery.h"

#include "managers/FormationRules.h"
#include "shell/settings/LocalizationController.h"

namespace tarnix {
namespace {

OppositionChoice Choice(const Manager& manager, const QString& name)
{
    return {manager.Id, name + "\n" + FormationCalculator(manager.attacking)};
}

} // namespace

OppositionQuery::OppositionQuery(const SimpleManagerQuery& query, const LocalizationController& localization)
    : query(query)
    , localization(localization)
{
}

std::optional<OppositionChoice> OppositionQuery::SquadBuilderSearchOppositionManagerId(
    int searchId, bool myClubManager) const
{
    const std::optional<Manager> found
        = query.Find(searchId, myClubManager ? ManagerSource::MyTeam : ManagerSource::Main);
    if (!found) {
        return std::nullopt;
    }
    return Choice(*found, localization.Shown(found->coachesName, found->JapName));
}

std::optional<OppositionChoice> OppositionQuery::SquadBuilderSearchRandomOppositionManagerId(std::mt19937& random) const
{
    const SimpleManagerQuery::Managers best = query.Matching(ConditionBuilder(), ManagerSource::Main, false);
    const int count = std::min<int>(randomPool, int(best.size()));
    // Must come before the draw: with no manager the range would be 0 to -1, which the
    // distribution does not allow.
    if (count == 0) {
        return std::nullopt;
    }
    // Both ends are inclusive, so 4 managers give 0..3 and 25 give 0..9. `picked` refers into
    // `best`, so the choice is built before that list goes.
    const Manager& picked = best[std::uniform_int_distribution(0, count - 1)(random)];
    return Choice(picked, picked.coachesName);
}

std::optional<OppositionFormation> OppositionQuery::SquadBuilderSearchOppositionFormation1(int searchId) const
{
    const std::optional<Manager> found = query.Find(searchId, ManagerSource::Main);
    if (!found) {
        return std::nullopt;
    }
    OppositionFormation formation;
    // Runs backwards over the slots. Both lists grow in the same step, so one index means one slot
    // in each.
    for (auto slot = found->attacking.rbegin(); slot != found->attacking.rend(); ++slot) {
        formation.oppositionFormationPos.append(QPointF(slot->x, slot->y));
        formation.oppositionPositions.append(static_cast<int>(slot->position));
    }
    return formation;
}

} // namespace tarnix
