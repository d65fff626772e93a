#pragma once

#include "data/SimplePlayerQuery.h"
#include "data/UrlHelper.h"
#include "platform/Endpoints.h"
#include "platform/FrameLoop.h"
#include "platform/StoredSettings.h"
#include "platform/Terms.h"
#include "platform/device/DesktopServices.h"
#include "player_screens/CardContext.h"
#include "progression/PlayerSpecialBoostManager.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/LocalizationController.h"

#include <QTemporaryDir>

namespace tarnix {

/// What a `CardContext` stands on: settings in a folder of the test's own, a frozen frame loop and the databases,
/// which each test opens as it needs them.
struct CardFixture {
    QTemporaryDir folder;
    StoredSettings settings {folder.filePath("settings.ini")};
    Terms terms {settings};
    FrameLoop loop {FrameLoop::FrozenClock()};
    DesktopHaptics haptics;
    Databases databases;
    SimplePlayerQuery players {databases};
    PlayerSpecialBoostManager boosts {databases.player};
    Endpoints endpoints;
    UrlHelper urls {endpoints};
    LocalizationController localization {settings, terms};
    GameSettings game {settings};
    CardContext context {loop, haptics, players, boosts, urls, localization, game};
};

} // namespace tarnix
