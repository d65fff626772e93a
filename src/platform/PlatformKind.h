#pragma once

namespace tarnix {

enum class PlatformKind { Desktop, Android, IPhone };

} // namespace tarnix
