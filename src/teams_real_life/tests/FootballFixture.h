#pragma once

#include "data/Schema.h"
#include "platform/Endpoints.h"
#include "platform/FrameLoop.h"
#include "shell/popups/NotificationController.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "teams_real_life/football/FootballClient.h"

#include <QAbstractItemModel>

#include <gmock/gmock.h>

namespace tarnix {

/// The field `name` of a list model's row, as a view reads it.
inline QVariant Field(const QAbstractItemModel& model, int row, const QByteArray& name)
{
    return model.index(row, 0).data(model.roleNames().key(name, -1));
}

/// A zone with summer time, so that a date read with the wrong offset shows.
inline QTimeZone TestZone()
{
    return QTimeZone("Europe/Berlin");
}

/// A football client on a loopback server, on 1 March 2025 at noon in Berlin.
class FootballFixture : public testing::Test {
protected:
    FootballFixture()
    {
        endpoints.Set("football", server.Address());
        endpoints.Set("fixtures", server.Address());
    }

    /// Runs the frame loop until nothing waits any more.
    void Settle(const std::function<bool()>& busy)
    {
        ASSERT_TRUE(loop.RunUntil([&] { return !busy(); }));
    }

    LogCapture log;
    LoopbackServer server;
    Endpoints endpoints;
    FrameLoop loop;
    WebClient web;
    NotificationController toast {loop};
    FootballSettings settings {.fixturesSeason = 2024, .standingsSeason = 2023, .playerSeason = 2022};
    FootballClient client {web, endpoints, toast, settings,
        [] { return QDateTime(QDate(2025, 3, 1), QTime(12, 0), TestZone()); }, TestZone()};
};

} // namespace tarnix
