#include "abilities/skills/XorShift32.h"

#include <limits>

#include "battle/core/BattleRandom.h"

namespace brevok::Skills {

XorShift32 XorShift32::FromBattle(Gameplays::BattleRandom& random) {
    // Never 0: the generator would then stay 0.
    return XorShift32(static_cast<std::uint32_t>(random.Range(1, std::numeric_limits<int>::max())));
}

}  // namespace brevok::Skills
