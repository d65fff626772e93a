#pragma once

#include "SampleSet.h"

#include "app/Scene.h"
#include "support/LoopbackServer.h"

#include <QTemporaryDir>

namespace tarnix {

/// The real application on the benchmarks' sample set, at its home screen.
struct Application {
    Application();

    LoopbackServer server;
    QTemporaryDir folder;
    const Options options;
    Services services {options};
    std::optional<Scene> scene;
};

} // namespace tarnix
