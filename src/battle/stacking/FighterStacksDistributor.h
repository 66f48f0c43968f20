// Splits a send of units into at most a cap of stacks, largest first, adding up to the send.
#pragma once

#include <vector>

#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class FighterStacksDistributor final {
public:
    using Inject = platform::di::Inject<>;
    // Into stacks (cleared first). A cap below 1 with total at least baseStack gives no stack.
    void Distribute(int totalUnits, int visualCap, int baseStack, std::vector<int>& stacks) const;
    [[nodiscard]] std::vector<int> Distribute(int totalUnits, int visualCap, int baseStack) const {
        std::vector<int> stacks;
        Distribute(totalUnits, visualCap, baseStack, stacks);
        return stacks;
    }
};

}  // namespace brevok::Gameplays
