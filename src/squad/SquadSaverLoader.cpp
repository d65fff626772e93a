/*
 * Moves a squad between the builder and the store and keeps the list of saved squads. A save reads
 * slots, places and manager out of the builder. A load empties the builder and refills it with
 * players, then the formation, then the manager, inside one change. `selectedSquad` links the two
 * directions: -1 makes a save take a new id, and a load or a completed save sets it. The first
 * load has two triggers, a short wait and a hand-over about to start, and the flag
 * `latestSquadLoadedAtStartup` lets just one of them through.
 */
#include "squad/SquadSaverLoader.h"

#include "platform/Guarded.h"
#include "player_screens/CardProfile.h"
#include "shell/popups/NotificationController.h"
#include "squad/SlotHandOver.h"
#include "squad/internal/PitchUnits.h"
#include "squad/internal/SquadLog.h"
#include "squad/internal/SquadTotals.h"

namespace tarnix {

using namespace std::chrono_literals;

SquadSaverLoader::SquadSaverLoader(SquadBuilder& squadBuilder, SimpleSquadQuery& store, const CardContext& context,
    const SimpleManagerQuery& managers, NotificationController& toast)
    : squadBuilder(squadBuilder)
    , store(store)
    , context(context)
    , managers(managers)
    , toast(toast)
    , tasks(context.loop)
{
    // A load empties the slots, so a first load that ran after a hand-over would wipe out what had
    // just been placed.
    connect(&squadBuilder, &SquadBuilder::handOverStarting, this, &SquadSaverLoader::RunPendingLoad);
}

void SquadSaverLoader::SaveSquad()
{
    // An unusable store ends here as not saved, without an attempt, and the user gets the same
    // notice as for a failed write.
    const bool saved = store.IsUsable() && Attempt("Saving a squad", [this] {
        // The value -1 means that the squad on the screen has no stored row yet; otherwise the
        // save goes to the row it was loaded from or last saved to.
        const int id = selectedSquad == -1 ? store.CreateSquadID() : selectedSquad;
        const Squad header {
            .SquadID = id,
            .SquadName = selectedSquadName,
            .Tactic = static_cast<Playstyle>(squadBuilder.GetTeamPlaystyle()),
            .Cost = squadBuilder.CalculateSquadCost(),
            .TeamStrength = static_cast<int>(squadBuilder.Figures().teamStrength),
        };
        std::vector<std::pair<int, Player>> players;
        const auto& squadSlots = squadBuilder.AllSlots();
        for (int i = 0; i < squadSlotCount; ++i) {
            if (const std::optional<SlotPlayer>& occupant = squadSlots[i].occupant) {
                Player record = occupant->player;
                // The level chosen in the slot is written into a copy, so the record in the
                // builder keeps its own value.
                record.CurrentPlayerLevel = occupant->currentLvl;
                // The slot's index goes with the player because empty slots are left out: players
                // in slots 0 and 4 give two entries, and a load must put the second back in slot
                // 4.
                players.emplace_back(i, std::move(record));
            }
        }
        std::array<StoredPlace, pitchSlotCount> formation;
        for (int i = 0; i < pitchSlotCount; ++i) {
            // The role stored is the one on the token, `positionInt`, not the zone in `position`.
            // The place stays in pitch units.
            formation[i] = {squadSlots[i].positionInt, squadSlots[i].place};
        }
        store.SaveSquad(header, players, formation, squadBuilder.Manager().manager);
        // Reached after the write has returned, so an exception from it leaves `selectedSquad` as
        // it was.
        selectedSquad = id;
    });
    toast.ShowNotification(saved ? tr("Squad Saved") : tr("The squad could not be saved"));
    // A closed list needs no refresh, since opening it reads the store again.
    if (saved && listOpen) {
        LoadSquadListSql();
    }
}

void SquadSaverLoader::AddNewSQLSquad()
{
    if (store.IsUsable() && Attempt("Adding a squad", [this] { store.AddNewSquad(); })) {
        LoadSquadListSql();
    }
}

void SquadSaverLoader::LoadSQLSquad(int id, const QString& name)
{
    // One change of the squad: its figures follow once, from what was loaded.
    squadBuilder.AsOneChange([&] {
        // Bench included: the stored players fill just the slots they were saved in, so an old
        // occupant elsewhere would otherwise stay in the loaded squad.
        squadBuilder.ClearSlots(squadSlotCount);
        selectedSquadName = name;
        selectedSquad = id;
        Attempt("Loading a squad", [&] {
            const StoredSquad stored = store.LoadSquad(id);
            if (stored.header) {
                squadBuilder.ChangeSquadBuilderTitle(stored.header->SquadName);
                squadBuilder.SetTeamPlaystyle(static_cast<int>(stored.header->Tactic));
            }
            for (const auto& [index, record] : stored.players) {
                // The lookup may find nothing; the stored record and the optional current one both
                // go into the hand-over.
                const std::optional<Player> current = CardContext::Fetch(
                    record.PlayerID, [&] { return context.players.SearchPlayerId(record.PlayerID); });
                squadBuilder.PlaceStored(index, StoredHandOver(record, current, context.game.Mode()));
            }
            // The store keeps the manager's own values but not his formation, nor his name in Japanese script: the
            // card database has them.
            std::optional<Manager> known;
            if (stored.manager) {
                // An id of 0 is not looked up: the stored manager then stands in for the known
                // one, and no name needs to be taken over.
                known = stored.manager->Id != 0 ? managers.FindKept(stored.manager->Id) : stored.manager;
            }
            if (stored.formation) {
                std::array<BasicSlot<double>, pitchSlotCount> formation;
                std::ranges::transform(*stored.formation, formation.begin(), [](const StoredPlace& slot) {
                    // Places go back to half scale with the depth first: 50 across and 30 up
                    // becomes x 15, y 50.
                    const QPointF location = PitchUnits::ToFormation(slot.place);
                    return BasicSlot<double> {slot.position, location.x(), location.y()};
                });
                squadBuilder.Formation1(formation, known);
            }
            if (stored.manager) {
                // The stored values win over the card database's; the copy takes over nothing but
                // the name in Japanese script.
                Manager manager = *stored.manager;
                if (known) {
                    manager.JapName = known->JapName;
                }
                squadBuilder.AddManagerToSquad(manager, true);
            }
            store.UpdateSquadDate(id);
        });
    });
    CloseSquadListPanelScreen();
    emit screenWanted();
}

void SquadSaverLoader::RemoveSquad(int id)
{
    if (!Attempt("Deleting a squad", [&] { store.DeleteSquad(id); })) {
        toast.ShowNotification(tr("The squad could not be deleted"));
    }
    // The rows are read again after a failure too, so that the list shows what the store really
    // holds.
    LoadSquadListSql();
}

void SquadSaverLoader::SetSQLSquadName(const QString& name, int id)
{
    // The list's rows hold the names as stored, so an unchanged name needs no write.
    const auto row
        = std::ranges::find_if(squads, [id](const QVariant& entry) { return entry.toMap().value("id").toInt() == id; });
    // An id that is not in the list falls through to the write.
    if (row != squads.end() && row->toMap().value("name").toString() == name) {
        return;
    }
    // A failed write returns before the title and the rows change, so they keep the stored name.
    if (!Attempt("Renaming a squad", [&] { store.SetSquadName(name, id); })) {
        return;
    }
    if (id == selectedSquad) {
        selectedSquadName = name;
        squadBuilder.ChangeSquadBuilderTitle(name);
    }
    for (QVariant& row : squads) {
        QVariantMap entry = row.toMap();
        if (entry.value("id").toInt() == id) {
            entry.insert("name", name);
            // `toMap` returned a copy, so the changed map has to be put back into the row.
            row = entry;
        }
    }
}

void SquadSaverLoader::ShowSquadListPanelScreen()
{
    SetListOpen(true);
    LoadSquadListSql();
}

void SquadSaverLoader::CloseSquadListPanelScreen()
{
    // Without this check, closing a list that is not open would still show the pitch model and the
    // sub-panel.
    if (listOpen) {
        SetListOpen(false);
    }
}

bool SquadSaverLoader::Back()
{
    // Read before the close, which resets the flag; the answer tells the caller whether the key
    // was used up.
    const bool open = listOpen;
    CloseSquadListPanelScreen();
    return open;
}

void SquadSaverLoader::Retranslate()
{
    if (listOpen) {
        LoadSquadListSql();
    }
}

void SquadSaverLoader::SetListOpen(bool open)
{
    listOpen = open;
    emit listOpenChanged();
    if (open) {
        squadBuilder.HidePitchModel();
        squadBuilder.HideLandscapeSubPanel();
    } else {
        squadBuilder.ShowPitchModel();
        squadBuilder.showLandscapeSubPanel();
    }
}

void SquadSaverLoader::LoadSquadListSql()
{
    // Emptied before the store is asked, so a store that fails leaves an empty list instead of
    // stale rows.
    squads.clear();
    if (store.IsUsable()) {
        Attempt("Listing the squads", [this] {
            for (const Squad& header : store.LoadSquadList()) {
                squads.append(QVariantMap {{"id", header.SquadID}, {"name", header.SquadName},
                    {"stars", TeamStrengthStars(header.TeamStrength)},
                    {"cost", header.Cost != 0 ? Grouped(header.Cost) : QString()},
                    {"tactic", PlaystyleName(header.Tactic)}});
            }
        });
    }
    // Sent after a failure as well, because `failed` is announced by the same signal.
    emit listChanged();
}

void SquadSaverLoader::LoadLatestSquadAtStartup()
{
    tasks.Start(WaitForInitialSquadLoadOnStartup());
}

void SquadSaverLoader::PrepareScreen()
{
    LoadLatestSquadAtStartup();
    squadBuilder.CalculateTeamPlaystyles();
}

void SquadSaverLoader::RunPendingLoad()
{
    if (!latestSquadLoadedAtStartup) {
        // Waits still running are dropped, and the flag is set before the load so that a nested
        // call would find nothing to do.
        tasks.StopAll();
        latestSquadLoadedAtStartup = true;
        LoadLatestSquad();
    }
}

Task<> SquadSaverLoader::WaitForInitialSquadLoadOnStartup()
{
    co_await Wait(300ms);
    // Checked after the wait: several presses start several waits, and the first to finish, or a
    // hand-over in the meantime, may already have loaded the squad.
    if (!latestSquadLoadedAtStartup) {
        latestSquadLoadedAtStartup = true;
        LoadLatestSquad();
    }
}

void SquadSaverLoader::LoadLatestSquad()
{
    std::optional<Squad> latest;
    // With no saved squad, or a failed query, the builder keeps what it holds.
    if (store.IsUsable() && Attempt("Finding the latest squad", [&] { latest = store.LatestSquad(); }) && latest) {
        LoadSQLSquad(latest->SquadID, latest->SquadName);
    }
}

} // namespace tarnix
