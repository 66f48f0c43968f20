/*
 * Names the battle's opponent from the active bots, picking the lowest owner in one pass without
 * reordering the bots' own list.
 */
#include "bots/analytics/LevelBotsAnalyticsDataProvider.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/setup/Bot.h"
#include "bots/setup/BotsInitializator.h"

namespace brevok::Bots {

bool LevelBotsAnalyticsDataProvider::TryGetData(Gameplays::Analytics::LevelBotsAnalyticsEventData& data) {
    const auto& bots = _bots.ActiveBots();
    // The first of the lowest owner, as a stable sort by owner would put first.
    const auto first = std::min_element(bots.begin(), bots.end(), [](const auto& left, const auto& right) {
        return left->Owner() < right->Owner();
    });
    // An empty list makes min_element return end, so this test must come before the dereference
    // below.
    if (first == bots.end()) {
        return false;
    }
    const BaseBotPreset* preset = (*first)->Preset();
    data = Gameplays::Analytics::LevelBotsAnalyticsEventData(preset != nullptr ? preset->Id : std::string());
    return true;
}

}  // namespace brevok::Bots
