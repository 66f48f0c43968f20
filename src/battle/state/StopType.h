// How a battle ended. Values are sent in analytics, so they never change.
#pragma once

namespace brevok::Gameplays {

enum class StopType { Win = 0, Lose = 1, Leave = 2, Close = 3 };

}  // namespace brevok::Gameplays
