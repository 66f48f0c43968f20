// Binds the drone's configs from configs/roaming_bonus.json, each as one shared instance, so the
// "roaming_bonus" sheet's processor and the drone see the same values: the common data, the remote
// switch's local data, the reward groups and the drone entities, with the remote switch over the
// "events" storage. A missing or broken file is logged and the built-in values are used.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "daily/roaming_bonus/config/RoamingBonusConfigs.h"
#include "platform/di/Installer.h"

namespace Quenby::BalanceSheets {
class BaseCsvSheetParser;
}

namespace brevok::RoamingBonus {

class RoamingBonusConfigsAssetInstaller final : public platform::di::IInstaller {
public:
    static constexpr const char* ConfigPath = "configs/roaming_bonus.json";

    explicit RoamingBonusConfigsAssetInstaller(RoamingBonusConfigsAsset asset) : _asset(std::move(asset)) {}
    [[nodiscard]] static RoamingBonusConfigsAssetInstaller FromAssets(
        const std::filesystem::path& assetsRoot);
    [[nodiscard]] static RoamingBonusConfigsAsset LoadConfig(const std::filesystem::path& assetsRoot);
    // The "roaming_bonus" sheet's parser, which fills the configs bound here.
    [[nodiscard]] static std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
    SheetParsers();
    void InstallBindings(platform::di::Container& container) override;

private:
    RoamingBonusConfigsAsset _asset;
};

}  // namespace brevok::RoamingBonus
