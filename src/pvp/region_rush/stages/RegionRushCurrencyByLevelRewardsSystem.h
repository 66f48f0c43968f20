// The stage's soft amount ("region_rush_soft_rewards_amount"): fixed at a stage start when it is 0
// (the soft reward of the campaign level plus the stage's level count), back to 0 at every reset.
#pragma once

#include "platform/di/Inject.h"
#include "pvp/region_rush/model/IRegionRushSystem.h"

namespace platform {
class ISettingsStore;
}
namespace brevok::Gameplays {
class ILevelProvider;
class SoftByLevelRewardCalculator;
}  // namespace brevok::Gameplays

namespace brevok::RegionRush {

class RegionRushConfigWrapper;
class RegionRushStageController;

// Works through the start and reset hooks of the base system; other code reads the result with
// GetRewardsAmount. The amount depends on the current stage index at the moment of the start, so
// the stage must already be the right one by then.
class RegionRushCurrencyByLevelRewardsSystem final : public BaseRegionRushSystem {
public:
    // Saved progress is found under this name; renaming it makes a running stage read 0 and fix
    // its amount anew.
    static constexpr const char* Key = "region_rush_soft_rewards_amount";

    using Inject = platform::di::Inject<platform::ISettingsStore&, const Gameplays::ILevelProvider&,
                                        const Gameplays::SoftByLevelRewardCalculator&,
                                        const RegionRushConfigWrapper&, const RegionRushStageController&>;
    // Takes its parameters in the order of the Inject list above; change both together.
    RegionRushCurrencyByLevelRewardsSystem(platform::ISettingsStore& store,
                                           const Gameplays::ILevelProvider& level,
                                           const Gameplays::SoftByLevelRewardCalculator& soft,
                                           const RegionRushConfigWrapper& config,
                                           const RegionRushStageController& stages);
    RegionRushCurrencyByLevelRewardsSystem(const RegionRushCurrencyByLevelRewardsSystem&) = delete;
    RegionRushCurrencyByLevelRewardsSystem& operator=(const RegionRushCurrencyByLevelRewardsSystem&) = delete;

    // Returns 0 before the first start and after a reset.
    [[nodiscard]] int GetRewardsAmount() const { return _amount; }
    // Sets the field and the store together, with no check on the value; passing 0 lets the next
    // start compute again.
    void ChangeAmount(int amount);

protected:
    void StartRequested() override;
    // The flag is ignored: both kinds of reset clear the amount.
    void ResetRequested(bool) override { ChangeAmount(0); }

private:
    // The references are not owned, so the objects behind them must outlive this system.
    platform::ISettingsStore& _store;
    const Gameplays::ILevelProvider& _level;
    const Gameplays::SoftByLevelRewardCalculator& _soft;
    const RegionRushConfigWrapper& _config;
    const RegionRushStageController& _stages;
    // Mirrors the stored value, so reads do not go to the store.
    int _amount = 0;
};

}  // namespace brevok::RegionRush
