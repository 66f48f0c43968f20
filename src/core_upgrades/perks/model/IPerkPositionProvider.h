// Where a row of the perk tree is on screen, for the model's position queries. The perks screen
// implements it; a model without a screen has none. Main thread.
#pragma once

namespace brevok::CoreUpgrades::Perks {

class IPerkPositionProvider {
public:
    virtual ~IPerkPositionProvider() = default;
    // The world y of row under the current scroll state.
    [[nodiscard]] virtual float GetPositionForIndex(int row) = 0;
    // The world y of the perk row of level.
    [[nodiscard]] virtual float GetPositionForLevel(int level) = 0;
    // The world y of row MAX_COUNT, above the top row.
    [[nodiscard]] virtual float GetLastPosition() = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
