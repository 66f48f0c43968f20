// Where a stage stands for the current stage index c: stage i is Captured when i < c, Current when
// i = c and Await when i > c. Values appear in content, so they never change.
#pragma once

namespace brevok::Gameplays {

enum class StageState { Captured = 0, Current = 1, Await = 2 };

}  // namespace brevok::Gameplays
