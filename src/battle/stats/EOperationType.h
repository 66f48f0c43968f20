// How a stat impact acts on a value. Values appear in content, so they never change.
#pragma once

namespace brevok::Gameplays {

enum class EOperationType { SUM = 10, MULTIPLY_BASE = 20, MULTIPLY_CUMULATIVE = 40 };

}  // namespace brevok::Gameplays
