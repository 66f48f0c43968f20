// How a popup flow ended: nothing happened, the player closed it, or the player was sent elsewhere
// (the store, another tab). Any thread.
#pragma once

namespace app {

enum class EUIFlowExitReason { NONE = 0, CANCEL = 10, NAVIGATE = 20 };

}  // namespace app
