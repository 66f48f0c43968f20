// The rewards' settings: how much "Hard" one skip-currency unit becomes while skip currency is off,
// how a special reward card shakes, and how much each tap on the rewards popup's speed-up button
// speeds its reveal.
#pragma once

#include "platform/tween/Ease.h"

namespace project::Rewards {

struct RewardCardAnimationConfigs {
    float SpecialCardShakeDuration = 0.5f;
    float SpecialCardShakeStrength = 12.0f;
    int SpecialCardShakeVibrato = 12;
    platform::Ease Ease = platform::Ease::OutQuad;
};

struct RewardsPopupSpeedUpConfigs {
    // The reveal runs at SpeedUpStep times the number of taps.
    float SpeedUpStep = 5.0f;
};

struct RewardsConfigs {
    int SkipitToHardRate = 10;
    Rewards::RewardCardAnimationConfigs RewardCardAnimationConfigs;
    Rewards::RewardsPopupSpeedUpConfigs RewardsPopupSpeedUpConfigs;
};

}  // namespace project::Rewards
