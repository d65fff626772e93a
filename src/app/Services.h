#pragma once

#include "app/Options.h"
#include "platform/DataFolder.h"
#include "platform/Endpoints.h"
#include "platform/FrameLoop.h"
#include "platform/PictureLoader.h"
#include "platform/StoredSettings.h"
#include "platform/Terms.h"
#include "platform/device/DesktopAdClient.h"
#include "platform/device/DesktopServices.h"
#include "platform/device/LinkReceiver.h"

namespace tarnix {

/// The platform's objects, which every feature may be handed.
struct Services {
    explicit Services(const Options& options);

    const PlatformKind platform;
    FrameLoop loop;
    DataFolder folder;
    StoredSettings settings;
    /// What the publisher chooses, as opposed to the user: hosts, and the identifiers of outside services.
    const StoredSettings configuration;
    Endpoints endpoints;
    Terms terms;
    WebClient web;
    PictureLoader pictures;

    DesktopAdClient ads;
    DesktopCrashClient crashes;
    DesktopDisplay display;
    DesktopHaptics haptics;
    DesktopPushClient push;
    DesktopShareSheet shareSheet;
    LinkReceiver links;
};

} // namespace tarnix
