/*
 * Supplies bots with behaviours and presets in two steps: the stage's group id is turned into a
 * list of drawn ids, and each id into its catalogue record. The overloads without a group id ask
 * for the current stage on every call, so a stage change takes effect at the next call.
 */
#include "bots/configs/BotByStageConfigsProvider.h"

#include "bots/configs/BotsBehavioursProvider.h"
#include "bots/configs/BotsPresetsProvider.h"
#include "bots/configs/BotsStageData.h"

namespace brevok::Bots {

std::vector<const BotBehaviourConfig*> BotByStageConfigsProvider::GetBotsBehaviours(int maxCount) {
    return GetBotsBehaviours(_levels.CurrentStageBots().BehaviourGroupId, maxCount);
}

std::vector<const BaseBotPreset*> BotByStageConfigsProvider::GetBotsPresets(int maxCount) {
    return GetBotsPresets(_levels.CurrentStageBots().PresetGroupId, maxCount);
}

std::vector<const BotBehaviourConfig*> BotByStageConfigsProvider::GetBotsBehaviours(std::string_view groupId,
                                                                                    int maxCount) {
    std::vector<const BotBehaviourConfig*> result;
    for (const std::string& id : _behaviours.GenerateIds(groupId, maxCount)) {
        // An empty id becomes null without a lookup, which would log an error. The null is still
        // pushed, so later entries keep their position.
        result.push_back(id.empty() ? nullptr : _behaviours.GetBotBehaviour(id));
    }
    return result;
}

std::vector<const BaseBotPreset*> BotByStageConfigsProvider::GetBotsPresets(std::string_view groupId,
                                                                            int maxCount) {
    std::vector<const BaseBotPreset*> result;
    for (const std::string& id : _presets.GenerateIds(groupId, maxCount)) {
        result.push_back(id.empty() ? nullptr : _presets.GetBotPreset(id));
    }
    return result;
}

}  // namespace brevok::Bots
