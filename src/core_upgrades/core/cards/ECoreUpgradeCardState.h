// What a core-upgrade card offers for its next level. The values appear in card templates (the
// state a state presenter stands for), so they never change. Any thread.
#pragma once

namespace brevok::CoreUpgrades {

enum class ECoreUpgradeCardState {
    NONE = 0,
    // The next level can be bought with soft currency.
    AVAILABLE = 10,
    // The type has reached its cap in the current stage.
    MAX_LEVEL = 20,
    // Not affordable, but offered for a rewarded ad.
    AVAILABLE_BY_AD = 30,
    // Not affordable and not offered for an ad.
    LOCKED_BY_COST = 40
};

}  // namespace brevok::CoreUpgrades
