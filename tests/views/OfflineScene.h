#pragma once

#include "app/Options.h"
#include "platform/DataFolder.h"
#include "platform/StoredSettings.h"
#include "platform/device/DesktopServices.h"
#include "support/LoopbackServer.h"

#include <QTemporaryDir>

namespace tarnix {

/// The options of a scene without content or network, in a data folder of its own, past the first start.
struct OfflineScene {
    OfflineScene()
    {
        options.dataDir = dataDir.path();
        for (const char* host : {"content", "backup", "player-site", "video-archive", "football", "fixtures"}) {
            options.endpoints[host] = LoopbackServer::DeadAddress();
        }
        StoredSettings settings(DataFolder(dataDir.path()).SettingsFile("tarnix.ini"));
        settings.SetFlag("FirstTimeStart", false);
        settings.SetFlag(DesktopPushClient::permissionKey, true);
    }

    QTemporaryDir dataDir;
    Options options;
};

} // namespace tarnix
