/*
 * Gives all bot slots the same behaviour and preset: each getter reads the last league's bots data
 * once, then looks up its id for each slot.
 */
#include "bots/configs/BotsPvpConfigsProvider.h"

#include <algorithm>

#include "bots/configs/BotsBehavioursProvider.h"
#include "bots/configs/BotsPresetsProvider.h"

namespace brevok::Bots {

std::vector<const BotBehaviourConfig*> BotsPvpConfigsProvider::GetBotsBehaviours(int maxCount) {
    const PvpLeagueBotsData bots = _leagues.LastLeagueBots();
    // A maxCount of 10 gives 7 entries; 0 or less gives an empty list without any lookup.
    const int count = std::clamp(maxCount, 0, BOTS_COUNT);
    std::vector<const BotBehaviourConfig*> result;
    for (int i = 0; i < count; ++i) {
        result.push_back(_behaviours.GetBotBehaviour(bots.BehaviourId));
    }
    return result;
}

std::vector<const BaseBotPreset*> BotsPvpConfigsProvider::GetBotsPresets(int maxCount) {
    const PvpLeagueBotsData bots = _leagues.LastLeagueBots();
    const int count = std::clamp(maxCount, 0, BOTS_COUNT);
    std::vector<const BaseBotPreset*> result;
    for (int i = 0; i < count; ++i) {
        // May throw for an unknown id, as the catalogue lookup does; no partial list is returned
        // then.
        result.push_back(_presets.GetBotPreset(bots.PresetId));
    }
    return result;
}

}  // namespace brevok::Bots
