#pragma once

#include "data/Schema.h"
#include "support/CardFixture.h"
#include "support/TestCard.h"

#include <gmock/gmock.h>

namespace tarnix {

/// An empty player database with the services that a search and its cards need.
class SearchFixture : public testing::Test, protected CardFixture {
protected:
    SearchFixture()
    {
        database.Open(":memory:");
        CreatePlayerDatabase(database);
    }

    void Add(
        PlayerId id, const std::function<void(Player&)>& change = [](Player&) {})
    {
        Player card = TestCard(70, id);
        change(card);
        Insert(database, "player export", Player::TableColumns(), card);
    }

    DatabaseManager& database = databases.player;
};

} // namespace tarnix
