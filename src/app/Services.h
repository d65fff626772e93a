#pragma once

#include "app/Options.h"
#include "platform/FrameLoop.h"

namespace tarnix {

/// The platform's objects, which every feature may be handed.
struct Services {
    explicit Services(const Options& options);

    FrameLoop loop;
};

} // namespace tarnix
