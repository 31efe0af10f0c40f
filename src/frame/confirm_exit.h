#pragma once

#include "services/services.h"

namespace kpt {

// Opens the window that asks whether the program is to end, and returns at once.
kit::WindowId ConfirmExit(Services& services);

}  // namespace kpt
