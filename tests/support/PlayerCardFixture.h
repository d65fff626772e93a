#pragma once

#include "data/SimplePlayerQuery.h"
#include "data/UrlHelper.h"
#include "media/card/PlayerCard.h"
#include "platform/Endpoints.h"
#include "platform/FrameLoop.h"
#include "platform/PictureLoader.h"
#include "platform/StoredSettings.h"
#include "platform/Terms.h"
#include "platform/WebClient.h"
#include "shell/popups/NotificationController.h"
#include "shell/settings/LocalizationController.h"

#include <QTemporaryDir>

namespace tarnix {

/// What the card creator's card and the kit viewer stand on: settings and a picture cache in a folder of the test's
/// own, a running frame loop, the web and the databases, which each test opens as it needs them. `endpoints` names no
/// host until the test sets one.
struct PlayerCardFixture {
    QTemporaryDir folder;
    StoredSettings settings {folder.filePath("settings.ini")};
    Terms terms {settings};
    LocalizationController localization {settings, terms};
    FrameLoop loop;
    NotificationController toast {loop};
    Endpoints endpoints;
    UrlHelper urls {endpoints};
    Databases databases;
    SimplePlayerQuery players {databases};
    WebClient web;
    PictureLoader pictures {loop, web, folder.filePath("cache")};
    PlayerCard card {players, urls, pictures, localization, toast};
};

} // namespace tarnix
