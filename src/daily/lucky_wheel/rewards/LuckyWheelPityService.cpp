/*
 * Derives the pity state from the stored count and the configured numbers on each query, so
 * nothing here goes stale when either changes. Registering a reward moves the count, so questions
 * about the current spin must be asked before it.
 */
#include "daily/lucky_wheel/rewards/LuckyWheelPityService.h"

#include "daily/lucky_wheel/rewards/LuckyWheelPityDataProvider.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::App::LuckyWheel {

int LuckyWheelPityService::SpinsLeft() const {
    return _config.PitySpinsCount() - _data.SpinsWithoutJackpot();
}

// With a cycle of 10, a count of 8 leaves 2 and gives false, while 9 leaves 1 and gives true.
bool LuckyWheelPityService::IsNextSpinGuaranteed() const {
    return SpinsLeft() < 2;
}

bool LuckyWheelPityService::IsHighlighted() const {
    return SpinsLeft() <= _config.PityHighlightSpinsLeft();
}

// Dividing by one less than the cycle fills the bar when one spin is left: 9 / (10 - 1) = 1.0.
float LuckyWheelPityService::Progress() const {
    return static_cast<float>(_data.SpinsWithoutJackpot()) / static_cast<float>(_config.PitySpinsCount() - 1);
}

void LuckyWheelPityService::RegisterReward(const LuckyWheelRewardConfig& sector) {
    _data.SetSpinsWithoutJackpot(sector.IsJackpot() ? 0 : _data.SpinsWithoutJackpot() + 1);
}

void LuckyWheelPityService::ResetProgress() {
    _data.SetSpinsWithoutJackpot(0);
    _store.Save();
    platform::Log::Info("LuckyWheelPityService", "ResetProgress", "Pity progress reset");
}

void LuckyWheelPityService::SetNextSpinGuaranteed() {
    _data.SetSpinsWithoutJackpot(_config.PitySpinsCount() - 1);
    _store.Save();
    platform::Log::Info("LuckyWheelPityService", "SetNextSpinGuaranteed", "Next spin is guaranteed jackpot");
}

}  // namespace brevok::App::LuckyWheel
