// Stand-ins the core-upgrades tests and benches share: no level system or mini shop, the campaign's
// level controller, fixed role stats and upgrade ads that are off. No test framework, so the
// benches can use them.
#pragma once

#include <string>
#include <string_view>

#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelStageConfig.h"
#include "battle/progress/ILevelSystem.h"
#include "battle/stats/IRoleStatsController.h"
#include "economy/minishop/IMiniShopPopupController.h"
#include "skins/upgrades/UpgradeItemDataProvider.h"

namespace core_upgrades_testing {

// Reports no level config, so code under test must manage with null here, and stays on stage index
// 0.
class FakeLevelSystem final : public brevok::Gameplays::ILevelSystem {
public:
    [[nodiscard]] const brevok::Gameplays::LevelConfig* LevelConfig() const override { return nullptr; }
    [[nodiscard]] int StageIndex() const override { return 0; }
    // Returns a reference to the member, so a change to stage is seen by later reads, and the fake
    // has to outlive whoever keeps the reference.
    [[nodiscard]] const brevok::Gameplays::LevelStageConfig& LevelStageConfig() const override {
        return stage;
    }
    brevok::Gameplays::LevelStageConfig stage;
};

// The mode has to match a mode provider handed to the upgrades controller; CoreUpgradesRig
// supplies the main saga one. There is no current level.
class FakeLevelController final : public brevok::Gameplays::ILevelController {
public:
    [[nodiscard]] brevok::Gameplays::LevelInfo* CurrentLevel() const override { return nullptr; }
    [[nodiscard]] brevok::Gameplays::EGameMode GameMode() const override {
        return brevok::Gameplays::EGameMode::MAIN_SAGA;
    }
};

class FixedRoleStats final : public brevok::Gameplays::IRoleStatsController {
public:
    // The same 0.5 for every player type and upgrade type, so a card value that depends on role
    // stats stays constant and differences come from the upgrade levels.
    [[nodiscard]] float GetActiveStatValue(app::PlayerType, app::EUpgradeType) override { return 0.5f; }
};

// Turns down the mini store both in place of ads and for every currency.
class NoMiniShop final : public brevok::MiniShop::IMiniShopPopupController {
public:
    [[nodiscard]] bool IsOpenMiniStoreInsteadOfAds() const override { return false; }
    [[nodiscard]] bool IsAvailableForCurrency(std::string_view) const override { return false; }
    // Awaits nothing and opens no popup; the task's result is NONE.
    platform::Task<app::EUIFlowExitReason> ShowCurrencyPopupAsync(std::string) override {
        co_return app::EUIFlowExitReason::NONE;
    }
};

// Upgrade ads stay off for the whole run; there is no switch to turn them on.
class NoUpgradeAds final : public brevok::Skins::Upgrades::IUpgradeRewardedAds {
public:
    [[nodiscard]] bool IsEnabled() const override { return false; }
};

}  // namespace core_upgrades_testing
