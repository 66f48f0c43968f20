// The campaign's bot configs: behaviours and presets drawn from the groups the current campaign
// stage names.
#pragma once

#include <string_view>
#include <vector>

#include "bots/configs/IBotsConfigsProvider.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {

class BotsBehavioursProvider;
class BotsPresetsProvider;
class IBotsLevelStageSource;

class BotByStageConfigsProvider final : public IBotsConfigsProvider {
public:
    using Inject =
        platform::di::Inject<IBotsLevelStageSource&, BotsBehavioursProvider&, BotsPresetsProvider&>;
    using Interfaces = platform::di::Interfaces<IBotsConfigsProvider>;
    BotByStageConfigsProvider(IBotsLevelStageSource& levels, BotsBehavioursProvider& behaviours,
                              BotsPresetsProvider& presets)
        : _levels(levels), _behaviours(behaviours), _presets(presets) {}

    [[nodiscard]] bool IsActive() const override { return true; }
    [[nodiscard]] Gameplays::EGameMode ProviderKey() const override {
        return Gameplays::EGameMode::MAIN_SAGA;
    }
    [[nodiscard]] std::vector<const BotBehaviourConfig*> GetBotsBehaviours(int maxCount) override;
    [[nodiscard]] std::vector<const BaseBotPreset*> GetBotsPresets(int maxCount) override;
    // maxCount entries, entry i the catalogue record of the i-th drawn id (null for an empty draw).
    [[nodiscard]] std::vector<const BotBehaviourConfig*> GetBotsBehaviours(std::string_view groupId,
                                                                           int maxCount);
    [[nodiscard]] std::vector<const BaseBotPreset*> GetBotsPresets(std::string_view groupId, int maxCount);

private:
    IBotsLevelStageSource& _levels;
    BotsBehavioursProvider& _behaviours;
    BotsPresetsProvider& _presets;
};

}  // namespace brevok::Bots
