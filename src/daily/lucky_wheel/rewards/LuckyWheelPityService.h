// The pity cycle towards the jackpot: spins since the last jackpot, how many are left until one is
// guaranteed, and the bar's progress. Counting a spin writes the counter without committing (the
// spin commits it with its reward); the two developer operations commit at once. Main thread only.
#pragma once

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::App::LuckyWheel {

class LuckyWheelRewardConfig;
class LuckyWheelRewardsConfig;
class LuckyWheelPityDataProvider;

class LuckyWheelPityService final {
public:
    using Inject = platform::di::Inject<const LuckyWheelRewardsConfig&, LuckyWheelPityDataProvider&,
                                        platform::ISettingsStore&>;
    LuckyWheelPityService(const LuckyWheelRewardsConfig& config, LuckyWheelPityDataProvider& data,
                          platform::ISettingsStore& store)
        : _config(config), _data(data), _store(store) {}
    LuckyWheelPityService(const LuckyWheelPityService&) = delete;
    LuckyWheelPityService& operator=(const LuckyWheelPityService&) = delete;

    // PitySpinsCount - spins without a jackpot; 0 and below without any jackpot sector won.
    [[nodiscard]] int SpinsLeft() const;
    // SpinsLeft < 2.
    [[nodiscard]] bool IsNextSpinGuaranteed() const;
    [[nodiscard]] bool IsHighlighted() const;
    // Spins without a jackpot / (PitySpinsCount - 1), not clamped.
    [[nodiscard]] float Progress() const;

    // A jackpot sector sets the counter to 0, any other adds one (written, not committed).
    void RegisterReward(const LuckyWheelRewardConfig& sector);
    // Developer operations.
    void ResetProgress();
    void SetNextSpinGuaranteed();

private:
    const LuckyWheelRewardsConfig& _config;
    LuckyWheelPityDataProvider& _data;
    platform::ISettingsStore& _store;
};

}  // namespace brevok::App::LuckyWheel
