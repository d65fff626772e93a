#pragma once

namespace tarnix {

/// Runs the command line of `tarnix-tools` and gives its exit status, which is 0 only if nothing failed.
[[nodiscard]] int RunTools(int argc, const char* const* argv);

} // namespace tarnix
