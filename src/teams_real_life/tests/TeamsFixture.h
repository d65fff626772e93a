/*
 * Gives the team tests a filled database and a screen wired to it, along with helpers that write
 * rows and read the screen's lists. The constructor creates the tables, one club, its manager and
 * its formation; a test then adds players and calls the screen. Reading goes through properties
 * and role names, so the tests see the same data as a view.
 */
#pragma once

#include "data/Schema.h"
#include "shell/navigation/UXManager.h"
#include "shell/popups/NotificationController.h"
#include "support/CardFixture.h"
#include "support/TestCard.h"
#include "teams_real_life/TeamFocusedScreen.h"
#include "teams_real_life/TeamInfoContextMenu.h"

#include <gtest/gtest.h>

namespace tarnix {

/// A player database on disk with club 9, "Rovers", whose manager is 4 and whose squad `Squad` writes.
class TeamsFixture : public testing::Test, protected CardFixture {
protected:
    static constexpr int club = 9;

    // The members are built before this body runs, so the query and the screen receive the
    // database before it is opened; their constructors must not need its tables.
    TeamsFixture()
    {
        databases.player.Open(folder.filePath("players.bytes"));
        CreatePlayerDatabase(databases.player);
        Execute("teams (TeamId, Name, NameJapanese, Coach) VALUES (9, 'Rovers', 'ローヴァーズ', 4)");
        Execute("coaches (Id, coachesName, JapName) VALUES (4, 'Berg', 'ベルグ')");
        // A 4-3-3 whose seventh slot is an advanced central midfielder.
        QString columns = "formationid";
        QString values = "9";
        // Each entry is the position code, LocationX and LocationY of one slot.
        const int places[11][3] = {{0, 3, 52}, {1, 11, 38}, {1, 11, 65}, {2, 14, 12}, {3, 14, 90}, {4, 21, 40},
            {5, 28, 64}, {9, 39, 15}, {8, 33, 52}, {10, 39, 88}, {12, 44, 52}};
        for (int slot = 0; slot < 11; ++slot) {
            for (const auto& [column, value] : {std::pair {"Position", places[slot][0]}, {"LocationX", places[slot][1]},
                     {"LocationY", places[slot][2]}}) {
                // Slots are numbered from 1 in the column names: slot 0 fills Position1F1,
                // LocationX1F1 and LocationY1F1.
                columns += QString(", %1%2F1").arg(column).arg(slot + 1);
                values += QString(", %1").arg(value);
            }
        }
        Execute(QString("formations (%1) VALUES (%2)").arg(columns, values));
    }

    // Takes the statement without its leading INSERT INTO; other statements go to the database
    // directly.
    void Execute(const QString& insert) { databases.player.Execute("INSERT INTO " + insert); }

    /// Players 1 to `count`, assigned in the reverse order, with the condition id % 5 and the overall 60 + id.
    void Squad(int count, int team = club)
    {
        for (int id = 1; id <= count; ++id) {
            Add(id, [&](Player& card) {
                card.Name = QString("Player %1").arg(id);
                card.JapName = QString("選手%1").arg(id);
                card.Condition = id % 5;
            });
            // The last value is the place in the squad, from 0: with a count of 3, player 1 gets 2
            // and player 3 gets 0.
            databases.player.Execute("INSERT INTO playerAssignments VALUES (?, ?, ?)", {id, team, count - id});
        }
    }

    // `change` runs last, so it can override the name, the overall and anything else set here.
    // Overalls repeat after 40 ids: 5 and 45 both get 65.
    void Add(PlayerId id, const std::function<void(Player&)>& change)
    {
        Player card = TestCard(70, id);
        card.Overall = 60 + static_cast<int>(id % 40);
        change(card);
        Insert(databases.player, "player export", Player::TableColumns(), card);
    }

    /// A row of one of the screen's lists, with its fields by name, as a view reads them.
    [[nodiscard]] QVariantMap RowOf(const char* list, int index) const
    {
        // `list` must name a property that holds a RecordRows pointer; for any other name the
        // value is null.
        const auto* rows = screen.property(list).value<RecordRows*>();
        QVariantMap row;
        for (const QByteArray& name : rows->roleNames()) {
            // The role table maps numbers to names, so the number is looked up backwards from the
            // name.
            row.insert(name, rows->index(index).data(rows->roleNames().key(name)));
        }
        return row;
    }
    [[nodiscard]] int CountOf(const char* list) const { return screen.property(list).value<RecordRows*>()->Count(); }
    [[nodiscard]] QVariantMap Slot(int index) const { return RowOf("eleven", index); }
    [[nodiscard]] static CardFace FaceOf(const QVariantMap& row) { return row["card"].value<CardFace>(); }
    [[nodiscard]] QList<QString> Names(const char* list) const
    {
        QList<QString> names;
        for (int i = 0; i < CountOf(list); ++i) {
            names.append(FaceOf(RowOf(list, i)).name);
        }
        return names;
    }

    // The order matters: the menu takes the navigation, and the screen takes the query, the toast
    // and the menu, so those come first.
    NotificationController toast {loop};
    UXManager navigation;
    TeamInfoContextMenu menu {navigation, haptics};
    SimpleTeamQuery query {databases.player};
    TeamFocusedScreen screen {query, context, toast, menu, terms};
};

} // namespace tarnix
