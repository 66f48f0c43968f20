// Binds the wheel's configuration assets, each as one shared instance, so the sheet and the
// services see the same values: the gate, the sectors, the tickets' day and the spin's tuning.
// FromAssets reads them from configs/lucky_wheel/ (a missing or broken file is logged and keeps
// the built-in values).
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "daily/lucky_wheel/config/LuckyWheelConfig.h"
#include "daily/lucky_wheel/config/LuckyWheelSpinAnimationConfig.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"
#include "daily/lucky_wheel/service/LuckyWheelSpinTutorialStarter.h"
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyConfig.h"
#include "platform/di/Installer.h"

namespace Quenby::BalanceSheets {
class BaseCsvSheetParser;
}

namespace brevok::App::LuckyWheel {

struct LuckyWheelConfigs {
    LuckyWheelConfig _config;
    LuckyWheelRewardsConfig _rewardsConfig;
    WheelSpinsCurrencyConfig _wheelSpinsCurrencyConfig;
    LuckyWheelSpinAnimationConfig _spinAnimationConfig;
    LuckyWheelSpinTutorialStarterConfig _tutorialConfig;
};

class LuckyWheelConfigsAssetInstaller final : public platform::di::IInstaller {
public:
    explicit LuckyWheelConfigsAssetInstaller(LuckyWheelConfigs configs) : _configs(std::move(configs)) {}
    [[nodiscard]] static LuckyWheelConfigsAssetInstaller FromAssets(const std::filesystem::path& assetsRoot);
    [[nodiscard]] static LuckyWheelConfigs LoadConfigs(const std::filesystem::path& assetsRoot);
    // The "daily_rewards" sheet's parser, which fills the sectors bound here.
    [[nodiscard]] static std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
    SheetParsers();

    // Binds LuckyWheelConfig, LuckyWheelRewardsConfig, WheelSpinsCurrencyConfig,
    // LuckyWheelSpinAnimationConfig and the spin tutorial's starter config, in that order.
    void InstallBindings(platform::di::Container& container) override;

private:
    LuckyWheelConfigs _configs;
};

}  // namespace brevok::App::LuckyWheel
