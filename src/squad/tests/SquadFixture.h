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

    /// Keeps `manager` in `database` as a card database has him: his row, his team's and his attacking formation.
    static void KeepManager(DatabaseManager& database, const Manager& manager)
    {
        database.Execute("INSERT INTO coaches (Id, coachesName, JapName) VALUES (?, ?, ?)",
            {manager.Id, manager.coachesName, manager.JapName});
        database.Execute("INSERT INTO teams (TeamId, Coach, Name) VALUES (?1, ?1, 'Club')", {manager.Id});
        QStringList columns {"formationid"};
        SqlValues values {manager.Id};
        for (int i = 0; i < pitchSlotCount; ++i) {
            const FormationSlot& slot = manager.attacking[i];
            for (const char* column : {"Position", "LocationX", "LocationY"}) {
                columns.append(QString("%1%2F1").arg(column).arg(i + 1));
            }
            values.insert(values.end(), {slot.position, slot.x, slot.y});
        }
        database.Execute(QString("INSERT INTO formations (%1) VALUES (?%2)")
                             .arg(columns.join(", "), QString(", ?").repeated(columns.size() - 1)),
            values);
    }

    SlotPlayer Placed(const Player& card, int level = 1) { return HandOver(card, level, false, GameMode::Console); }
    /// Puts a card into an empty slot, as a pick from the search does.
    void Put(int index, const Player& card, int level = 1)
    {
        squad.SelectSlot(index);
        squad.AddPlayerToSquad(Placed(card, level));
    }

    /// The width that the pitch gives `builder`'s tokens on `field`, upright or `lying` on its side, up to `widest`:
    /// each name on one line in the room of two tiles, or on two, under a row of figures.
    qreal TileWidth(const SquadBuilder& builder, QSizeF field, qreal widest, bool lying) const
    {
        return PitchFit::TileWidth(builder.Drawn(lying), field, widest, 10, below, 2, line, names, figures, nameRooms,
            builder.DrawnSpots(lying));
    }
    /// Has the pitch draw `builder`'s starters so.
    PitchDrawing DrawPitch(SquadBuilder& builder, QSizeF field, qreal widest, bool lying) const
    {
        const qreal tile = TileWidth(builder, field, widest, lying);
        PitchDrawing drawing = PitchFit::Drawing(
            field, tile, below, line, names, nameRooms, figures, QList<qreal>(pitchSlotCount, 2 * tile), 2 * tile, 8);
        builder.setProperty("pitchDrawing", QVariant::fromValue(drawing));
        builder.setProperty("pitchLying", lying);
        return drawing;
    }
    PitchDrawing DrawPitch(QSizeF field, qreal widest, bool lying) { return DrawPitch(squad, field, widest, lying); }
    /// Whether no starter of `builder` covers another or his name, as the pitch draws them.
    static bool Apart(const SquadBuilder& builder, const PitchDrawing& drawing, bool lying)
    {
        const qreal tile = drawing.tile;
        return PitchFit::Apart(
            builder.Drawn(lying), drawing.field, 0, {tile, tile}, {tile / 2, tile / 2}, drawing.labels);
    }
    [[nodiscard]] bool Apart(const PitchDrawing& drawing, bool lying) const { return Apart(squad, drawing, lying); }

    [[nodiscard]] const SquadSlot& Slot(int index) const { return squad.AllSlots()[index]; }
    [[nodiscard]] PlayerId IdAt(int index) const { return Slot(index).IsFilled() ? Slot(index).occupant->Id() : 0; }

    /// Each name on one line, and on two, and the figures over it, in points.
    const QList<qreal> names = QList<qreal>(pitchSlotCount, 64);
    const QList<qreal> nameRooms = QList<qreal>(pitchSlotCount, 40);
    static constexpr qreal figures = 40;
    static constexpr qreal below = 22;
    static constexpr qreal line = 14;

    LogCapture log;
    UXManager navigation;
    NotificationController toast {loop};
    SquadSlotMenu menu {navigation, haptics};
    SquadBuilder squad {context, menu};
};

} // namespace tarnix
