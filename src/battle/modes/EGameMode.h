// The kind of battle a loaded level is played as. Values appear in saved data, so they never change.
#pragma once

namespace brevok::Gameplays {

enum class EGameMode { MAIN_SAGA = 0, PVP = 1, DAILY_OPERATIONS = 2 };

}  // namespace brevok::Gameplays
