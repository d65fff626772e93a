#pragma once

#include "data/Schema.h"
#include "data/SimplePlayerQuery.h"
#include "data/UrlHelper.h"
#include "platform/Endpoints.h"
#include "platform/FrameLoop.h"
#include "platform/StoredSettings.h"
#include "platform/Terms.h"
#include "support/TestCard.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace tarnix {

/// An empty player database with the services that a search needs.
class SearchFixture : public testing::Test {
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

    QTemporaryDir folder;
    StoredSettings settings {folder.filePath("settings.ini")};
    Terms terms {settings};
    Endpoints endpoints;
    UrlHelper urls {endpoints};
    FrameLoop loop {FrameLoop::FrozenClock()};
    Databases databases;
    DatabaseManager& database = databases.player;
};

} // namespace tarnix
