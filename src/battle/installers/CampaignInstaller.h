// The campaign's bindings, in order: the level config assets ("configs/levels": catalogue, funnels,
// stage reward sets) and the meta config asset ("configs/meta"), the developer overrides, the level
// services (level controller, funnel, level system, stage difficulty, level options) and the meta
// balance (meta controller, soft rate, soft reward by level). Needs the keyed assets, the frame loop,
// the settings store and the battle's bindings (GameplayContextInstaller) in the same container.
#pragma once

#include <memory>
#include <vector>

#include "app/balance/BaseCsvSheetParser.h"
#include "platform/di/Installer.h"

namespace brevok::Gameplays {

class CampaignInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

    // The campaign and meta sheets' parsers, described as assets/balance/sheets.json ships them
    // (a sheet the build does not list is left out, logged).
    [[nodiscard]] static std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
    SheetParsers();
};

// LevelsConfigs, LevelsContainer and LevelsStagesRewardsConfig from the asset "configs/levels".
class LevelsConfigsAssetInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

// MetaConfig from the asset "configs/meta".
class MetaConfigAssetInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

// The level services.
class LevelsAssetInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

// MetaController, SoftRateProvider and SoftByLevelRewardCalculator, each made on first use.
class MetaAssetInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Gameplays
