#include "app/Services.h"

namespace tarnix {

Services::Services(const Options&) { }

} // namespace tarnix
