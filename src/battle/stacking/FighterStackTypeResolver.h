// The look class of a stack against the level's base stack.
#pragma once

#include <algorithm>

#include "battle/stacking/EFighterStackType.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class FighterStackTypeResolver final {
public:
    using Inject = platform::di::Inject<>;
    [[nodiscard]] static EFighterStackType GetStackTypeForAmount(int amount, int baseStack) {
        if (amount < 1) {
            return EFighterStackType::Small;
        }
        const int base = std::max(1, baseStack);
        return amount == base ? EFighterStackType::Standard
                              : (amount < base ? EFighterStackType::Small : EFighterStackType::Big);
    }
};

}  // namespace brevok::Gameplays
