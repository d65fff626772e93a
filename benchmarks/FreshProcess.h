#pragma once

#include <string_view>

namespace tarnix {

/// Makes the benchmark program start an application instead, and report on its first frame.
inline constexpr std::string_view freshProcessOption = "--fresh-process";

/// After the option come a data folder and a content host, or nothing for an empty window.
int RunFreshProcess(int argc, char** argv);

} // namespace tarnix
