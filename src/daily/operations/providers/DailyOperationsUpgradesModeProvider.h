// Upgrades of the neutral buildings and the bots in a daily-operations battle: levels from the
// neutral and bot curves at the day's generation level (not the player's level now), values from
// the configured curves scaled by the mission's factor for the type (1 when the mission gives none).
// The player's own upgrades never come here: asking for the player throws std::logic_error. Answers
// for mode DAILY_OPERATIONS. Main thread.
#pragma once

#include "platform/di/Inject.h"
#include "skins/upgrades/UpgradesModeProviders.h"

namespace brevok::App::DailyOperations::Gameplay {

class DailyOperationsBattleContext;

class DailyOperationsUpgradesModeProvider final : public Skins::Upgrades::IUpgradesModeProvider {
public:
    using Interfaces = platform::di::Interfaces<Skins::Upgrades::IUpgradesModeProvider>;
    using Inject = platform::di::Inject<DailyOperationsBattleContext&, Skins::Upgrades::UpgradesConfigs&>;
    DailyOperationsUpgradesModeProvider(DailyOperationsBattleContext& context,
                                        Skins::Upgrades::UpgradesConfigs& configs)
        : _battleContext(context), _upgradesConfigs(configs) {}

    [[nodiscard]] Gameplays::EGameMode ProviderKey() const override {
        return Gameplays::EGameMode::DAILY_OPERATIONS;
    }
    [[nodiscard]] int GetUpgradeLevel(app::PlayerType owner, app::EUpgradeType type) override;
    [[nodiscard]] float GetUpgradeValue(app::PlayerType owner, app::EUpgradeType type, int level) override;

private:
    DailyOperationsBattleContext& _battleContext;
    Skins::Upgrades::UpgradesConfigs& _upgradesConfigs;
};

}  // namespace brevok::App::DailyOperations::Gameplay
