// The skins' view of the bots' skin upgrades: the bots' config that their balance sheet fills,
// ready once the start-up has applied the balance sheets and the sheet did fill it. A start whose
// sheets leave it empty never becomes ready (logged), so the compensation waits for a later start.
#pragma once

#include "app/loading/AppConfigsSceneController.h"
#include "bots/skins/BotSkinsUpgradesConfig.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"

namespace project {

class BotSkinsUpgradesConfigAdapter final : public brevok::Skins::IBotSkinsUpgradesConfig,
                                            public platform::di::IInitializable,
                                            public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<brevok::Skins::IBotSkinsUpgradesConfig,
                                                platform::di::IInitializable, platform::di::IDisposable>;
    using Inject =
        platform::di::Inject<brevok::Bots::BotSkinsUpgradesConfig&, Loading::AppConfigsSceneController&>;
    BotSkinsUpgradesConfigAdapter(brevok::Bots::BotSkinsUpgradesConfig& config,
                                  Loading::AppConfigsSceneController& appConfigs)
        : _config(config), _appConfigs(appConfigs) {}
    BotSkinsUpgradesConfigAdapter(const BotSkinsUpgradesConfigAdapter&) = delete;
    BotSkinsUpgradesConfigAdapter& operator=(const BotSkinsUpgradesConfigAdapter&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsReady() const override;
    [[nodiscard]] int GetUpgradeLevel(int levelNumber, Quenby::SkinSystem::SkinType type) const override;
    [[nodiscard]] float GetRarityModifier(Quenby::SkinSystem::SkinType type,
                                          brevok::Skins::ERarityType rarity) const override;

private:
    void OnAppConfigsInitialized();

    brevok::Bots::BotSkinsUpgradesConfig& _config;
    Loading::AppConfigsSceneController& _appConfigs;
    platform::SubscriptionId _initialized = 0;
};

}  // namespace project
