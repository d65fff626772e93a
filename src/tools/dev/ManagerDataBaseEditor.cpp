/*
 * Compares each manager of the current database with the row of the same Id in the previous one
 * and writes the result to `coaches.New`. StartManagerComparion checks the tables, then
 * ComparePreviousManagers loads the joined rows and gets a 0 or 1 for each from Mark. Mark tries
 * the cheap tests first and turns to the slot rules only when some coordinate differs.
 */
#include "tools/dev/ManagerDataBaseEditor.h"

#include "tools/table_builder/BuilderLog.h"
#include "tools/table_builder/TableCheck.h"

namespace tarnix {
namespace {

// The inner joins drop a coach without a team or formation: in the current database his mark is
// left untouched, in the previous one he counts as absent. A coach with two teams gives two rows,
// so he is compared and counted twice, and the later mark stands.
const QString join
    = "SELECT * FROM 'coaches' INNER JOIN teams ON coach = Id INNER JOIN formations ON formationid = teamid";

Flank LateralBand(const FormationSlot& slot)
{
    return formationBands.Of(slot.y);
}

bool SameCoordinates(const FormationSlots& one, const FormationSlots& other)
{
    // Position codes are not looked at, so a slot with a new code at the same spot still counts as
    // the same.
    return std::ranges::equal(
        one, other, [](const FormationSlot& a, const FormationSlot& b) { return a.x == b.x && a.y == b.y; });
}

bool MovedOutOfCentre(const FormationSlot& now, const FormationSlot& before)
{
    // True for a slot that is central now and was not before; the opposite move gives false.
    return IsCentral(now) && !IsCentral(before);
}

// The present position picks the rule, so swapping the arguments can change the answer. A CF that
// was an SS is unchanged, while an SS that was a CF is judged by whether it became central.
bool SlotChanged(const FormationSlot& now, const FormationSlot& before)
{
    using enum Position;
    const Position q = before.position;
    const auto either = [q](Position a, Position b) { return q == a || q == b; };
    switch (now.position) {
    case CB:
        return LateralBand(now) != LateralBand(before);
    case LB:
        return !either(LB, RB);
    case RB:
        return !either(RB, CB);
    case DMF:
        return !either(DMF, CMF);
    case CMF:
        return MovedOutOfCentre(now, before) || IsAdvanced(now) != IsAdvanced(before);
    case LMF:
        return !either(LMF, CMF);
    case RMF:
        return !either(RMF, CMF);
    case AMF:
        // A former CMF passes as unchanged only if it was already advanced; a deeper CMF that is
        // now an AMF is a change.
        return !either(AMF, CMF) || (q == CMF && !IsAdvanced(before));
    case LWF:
        return !either(LWF, SS);
    case RWF:
        return !either(RWF, SS);
    case SS:
        return MovedOutOfCentre(now, before);
    case CF:
        return !either(CF, SS);
    default:
        return false; // The goalkeeper, and codes that name no position.
    }
}

} // namespace

ManagerDataBaseEditor::ManagerDataBaseEditor(DatabaseManager& current, DatabaseManager& previousLiveUpdateDataBase)
    : current(current)
    , previousLiveUpdateDataBase(previousLiveUpdateDataBase)
{
}

void ManagerDataBaseEditor::AddNewColumnToDb()
{
    // Has to run before the first comparison, which requires the column, and fails if the column
    // already exists.
    current.Execute("ALTER TABLE `coaches` ADD COLUMN `New` INTEGER");
    Report("'New' column added to coaches db");
}

Task<> ManagerDataBaseEditor::StartManagerComparion()
{
    RequireColumns(current, "coaches", {"Id", "New"});
    for (DatabaseManager* database : {&current, &previousLiveUpdateDataBase}) {
        RequireTable(*database, "teams");
        RequireTable(*database, "formations");
    }
    RequireTable(previousLiveUpdateDataBase, "coaches");
    return ComparePreviousManagers();
}

bool ManagerDataBaseEditor::PlayerLocationCheck(const Manager& newManager, const Manager& oldManager)
{
    // Slot 0, the goalkeeper, is skipped. Only the attacking formation is read.
    for (int slot = 1; slot < slotCount; ++slot) {
        if (SlotChanged(newManager.attacking[slot], oldManager.attacking[slot])) {
            return true;
        }
    }
    return false;
}

int ManagerDataBaseEditor::Mark(const Manager& manager)
{
    previousManager = previousLiveUpdateDataBase.Query<Manager>(join + " WHERE Id = ?", {manager.Id});
    if (previousManager.empty()) {
        return 1;
    }
    const Manager& old = previousManager.front();
    if (manager.TacticTypeF1 != old.TacticTypeF1 || manager.TacticTypeF2 != old.TacticTypeF2) {
        return 1;
    }
    // A moved coordinate in either formation does not mark the manager by itself, but merely leads
    // to the location check. A centre back shifted within his band therefore still gives 0.
    if (SameCoordinates(manager.attacking, old.attacking) && SameCoordinates(manager.defensive, old.defensive)) {
        return 0;
    }
    Report("before location check");
    if (PlayerLocationCheck(manager, old)) {
        Report("location check");
        return 1;
    }
    return 0;
}

Task<> ManagerDataBaseEditor::ComparePreviousManagers()
{
    managersCompared = 0;
    newManagers = 0;
    managers = current.Query<Manager>(join);
    totalManagers = static_cast<int>(managers.size());
    // Loops over a copy, so the references stay valid if `managers` is reassigned while the run is
    // suspended between steps.
    for (const Manager& manager : std::vector(managers)) {
        ++managersCompared;
        const int mark = Mark(manager);
        current.Execute("UPDATE coaches SET New = ? WHERE Id = ?", {mark, manager.Id});
        // The mark is 0 or 1, so adding it up counts the marked rows.
        newManagers += mark;
        co_await NextStep();
    }
    Report("Manager comparison finished");
}

} // namespace tarnix
