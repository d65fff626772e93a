#pragma once

namespace tarnix {

/// Makes Inter the application's type, with Japanese rather than Chinese forms for the characters that it lacks.
void UseThemeFonts();

} // namespace tarnix
