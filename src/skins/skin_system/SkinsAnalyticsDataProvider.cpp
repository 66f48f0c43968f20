/*
 * Runs the same lookup for three skin types and overwrites the caller's record with the answers.
 * Nothing is cached here, so a call reports the skins and levels as they stand at that moment.
 */
#include "skins/skin_system/SkinsAnalyticsDataProvider.h"

#include <string>
#include <utility>

#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/Skin.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Skins {

bool SkinsAnalyticsDataProvider::TryGetData(Gameplays::Analytics::LevelSkinsAnalyticsEventData& data) {
    using Quenby::SkinSystem::SkinType;
    const auto current = [this](SkinType type) -> std::pair<std::string, int> {
        const Quenby::SkinSystem::Skin* skin = _skins.GetCurrent(type);
        if (skin == nullptr) {
            return {std::string(), 0};
        }
        // The level is looked up by the raw id while the pretty one goes into the report; swapping
        // them would change both the lookup key and the reported name.
        return {skin->IdPretty(), _levels.GetLevel(skin->Id())};
    };
    auto [building, buildingLevel] = current(SkinType::Building);
    auto [fighter, fighterLevel] = current(SkinType::Fighter);
    auto [leader, leaderLevel] = current(SkinType::Leader);
    data = Gameplays::Analytics::LevelSkinsAnalyticsEventData(
        std::move(building), buildingLevel, std::move(fighter), fighterLevel, std::move(leader), leaderLevel);
    return true;
}

}  // namespace brevok::Skins
