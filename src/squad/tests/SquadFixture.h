#pragma once

#include "data/Schema.h"
#include "player_screens/SearchByMaxStatScript.h"
#include "shell/popups/NotificationController.h"
#include "squad/AutoSquadBuilder.h"
#include "squad/SlotHandOver.h"
#include "squad/SquadSaverLoader.h"
#include "squad/internal/SquadTotals.h"
#include "support/CardFixture.h"
#include "support/LogCapture.h"
#include "support/TestCard.h"

#include <gtest/gtest.h>

namespace tarnix {

/// A squad screen over a small player database, with its store in a folder of its own.
class SquadFixture : public testing::Test, protected CardFixture {
protected:
    SquadFixture()
    {
        databases.player.Open(":memory:");
        CreatePlayerDatabase(databases.player);
        databases.myTeam.Open(":memory:");
        CreatePlayerDatabase(databases.myTeam);
    }

    /// A card of the database, registered at `position` and rated at about `ability`.
    Player AddCard(PlayerId id, Position position, int ability, int condition = 4)
    {
        Player card = TestCard(ability, id);
        card.Name = "Card " + QString::number(id);
        card.JapName = "カード" + QString::number(id);
        card.RegisteredPosition = position;
        card.proficiencies = {};
        card.proficiencies[position] = 2;
        card.Condition = condition;
        card.Overall = BenchOverall(card);
        card.overalls.values.fill(card.Overall);
        card.OverallPotential = card.Overall + 5;
        card.maxOveralls.values.fill(card.OverallPotential);
        card.maxAbilities.values.fill(ability + 6);
        card.maxAllocation[TrainingGroup::Shooting] = 3;
        card.maxAllocation[TrainingGroup::PossessionGame] = 1;
        card.BaseContractCost = 100;
        card.MaxContractCost = 300;
        card.Cost = 1000;
        card.playstyles.values.fill(70);
        Insert(databases.player, "player export", Player::TableColumns(), card);
        return card;
    }

    /// The manager of the sample's first formation, with its second striker.
    static Manager TestManager(int id = 3)
    {
        using enum Position;
        Manager manager {.Id = id, .coachesName = "M. Oak", .JapName = "M・オーク", .Affinity = 2};
        manager.playstyles.values.fill(60);
        const std::array<FormationSlot, 11> spots {{{GK, 3, 52}, {CB, 11, 28}, {CB, 10, 52}, {CB, 11, 75},
            {DMF, 21, 40}, {CMF, 23, 65}, {LMF, 27, 12}, {RMF, 27, 90}, {AMF, 33, 52}, {SS, 41, 34}, {CF, 44, 64}}};
        manager.attacking = spots;
        return manager;
    }

    SlotPlayer Placed(const Player& card, int level = 1) { return HandOver(card, level, false, GameMode::Console); }

    [[nodiscard]] const SquadSlot& Slot(int index) const { return squad.AllSlots()[index]; }
    [[nodiscard]] PlayerId IdAt(int index) const { return Slot(index).IsFilled() ? Slot(index).occupant->Id() : 0; }

    LogCapture log;
    UXManager navigation;
    NotificationController toast {loop};
    SquadSlotMenu menu {navigation, haptics};
    SquadBuilder squad {context, menu};
};

} // namespace tarnix
