/*
 * Draws the bots' behaviours and presets for the held mission. Both getters take their group id
 * from the current battle setup and share one template, which asks the provider for ids and looks
 * each one up. The position in the result is the bot slot.
 */
#include "daily/operations/providers/DailyOperationsBotsConfigsProvider.h"

#include <algorithm>
#include <string>

#include "bots/configs/BotsBehavioursProvider.h"
#include "bots/configs/BotsPresetsProvider.h"
#include "daily/operations/gameplay/DailyOperationsBattleContext.h"

namespace brevok::App::DailyOperations::Gameplay {

namespace {

// maxCount slots, the i-th filled from the i-th generated id; slots without an id stay empty.
template <class T, class Provider>
std::vector<const T*> FillSlots(const Provider& provider, const std::string& groupId, int maxCount,
                                const T* (Provider::*get)(std::string_view) const) {
    // A negative maxCount becomes 0 and gives an empty list; cast to size_t unchanged, it would
    // ask for an enormous vector.
    const int count = std::max(maxCount, 0);
    std::vector<const T*> result(static_cast<std::size_t>(count), nullptr);
    const std::vector<std::string> ids = provider.GenerateIds(groupId, count);
    // Bounded by both lengths: with 4 slots and 2 ids, slots 2 and 3 stay null, and ids beyond the
    // last slot are ignored.
    for (std::size_t i = 0; i < ids.size() && i < result.size(); ++i) {
        // An empty id leaves a null in its own slot, so the ids after it keep their positions.
        if (!ids[i].empty()) {
            result[i] = (provider.*get)(ids[i]);
        }
    }
    return result;
}

}  // namespace

std::vector<const Bots::BotBehaviourConfig*> DailyOperationsBotsConfigsProvider::GetBotsBehaviours(
    int maxCount) {
    return FillSlots<Bots::BotBehaviourConfig>(_botsBehavioursProvider,
                                               _battleContext.CurrentSetupRef().Bots.BehaviourGroupId,
                                               maxCount, &Bots::BotsBehavioursProvider::GetBotBehaviour);
}

std::vector<const Bots::BaseBotPreset*> DailyOperationsBotsConfigsProvider::GetBotsPresets(int maxCount) {
    return FillSlots<Bots::BaseBotPreset>(_botsPresetsProvider,
                                          _battleContext.CurrentSetupRef().Bots.PresetGroupId, maxCount,
                                          &Bots::BotsPresetsProvider::GetBotPreset);
}

}  // namespace brevok::App::DailyOperations::Gameplay
