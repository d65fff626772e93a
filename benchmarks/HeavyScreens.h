#pragma once

#include "app/Scene.h"

#include <array>

namespace tarnix {

/// A screen that draws in 3D or plays animations, and how a user opens it.
struct HeavyScreen {
    const char* name;
    void (*open)(Scene& scene);
};

/// The tactics view, the game plan, the globe, the pack reveal, the kits and the guide's animations.
extern const std::array<HeavyScreen, 6> heavyScreens;

/// Goes back, opens a few other screens and waits until the views further back are released.
void ReleaseEarlierScreens(Scene& scene);

} // namespace tarnix
