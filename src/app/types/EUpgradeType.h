// The battle stats an upgrade can raise. Values are saved and appear in balance sheets, so
// they never change (13 is unused). Any thread.
#pragma once

namespace app {

enum class EUpgradeType { None = 0, Limit = 10, Start = 11, Spawn = 12, Speed = 14, DuplicateOnSpawn = 15 };

}  // namespace app
