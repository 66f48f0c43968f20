// The bots of a daily-operations battle: behaviours and presets drawn from the held mission's
// behaviour and preset groups, one per bot slot up to maxCount; slots past the drawn ids stay empty.
// Answers for mode DAILY_OPERATIONS. Main thread, at the bot set-up.
#pragma once

#include "bots/configs/IBotsConfigsProvider.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {
class BotsBehavioursProvider;
class BotsPresetsProvider;
}  // namespace brevok::Bots

namespace brevok::App::DailyOperations::Gameplay {

class DailyOperationsBattleContext;

class DailyOperationsBotsConfigsProvider final : public Bots::BaseBotsConfigsProvider {
public:
    using Interfaces = platform::di::Interfaces<Bots::IBotsConfigsProvider>;
    using Inject = platform::di::Inject<DailyOperationsBattleContext&, Bots::BotsBehavioursProvider&,
                                        Bots::BotsPresetsProvider&>;
    DailyOperationsBotsConfigsProvider(DailyOperationsBattleContext& context,
                                       Bots::BotsBehavioursProvider& behaviours,
                                       Bots::BotsPresetsProvider& presets)
        : _battleContext(context), _botsBehavioursProvider(behaviours), _botsPresetsProvider(presets) {}

    [[nodiscard]] bool IsActive() const override { return true; }
    [[nodiscard]] Gameplays::EGameMode ProviderKey() const override {
        return Gameplays::EGameMode::DAILY_OPERATIONS;
    }
    [[nodiscard]] std::vector<const Bots::BotBehaviourConfig*> GetBotsBehaviours(int maxCount) override;
    [[nodiscard]] std::vector<const Bots::BaseBotPreset*> GetBotsPresets(int maxCount) override;

private:
    DailyOperationsBattleContext& _battleContext;
    Bots::BotsBehavioursProvider& _botsBehavioursProvider;
    Bots::BotsPresetsProvider& _botsPresetsProvider;
};

}  // namespace brevok::App::DailyOperations::Gameplay
