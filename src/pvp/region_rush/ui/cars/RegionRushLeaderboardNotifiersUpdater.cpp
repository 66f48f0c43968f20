/*
 * Works out who stands first from the rivals' data and the player's win streak level, and passes
 * the result to the cars. Both methods read the provider anew on each call and keep nothing
 * between calls; one sets the marks at once, the other hands on a duration and a delay for a fade.
 */
#include "pvp/region_rush/ui/cars/RegionRushLeaderboardNotifiersUpdater.h"

#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardData.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardPositionsService.h"
#include "pvp/region_rush/ui/cars/UIRegionRushLeaderboardEntity.h"

namespace brevok::RegionRush {

namespace {

// Maps a rival's Id to its car. An Id outside the span, or an empty reference, gives null and the
// callers skip that rival, so a board may have fewer cars than there are rivals.
UI::UIRegionRushLeaderboardEntity* EntityAt(RegionRushLeaderboardNotifiersUpdater::Entities bots, int id) {
    if (id < 0 || id >= static_cast<int>(bots.size())) {
        return nullptr;
    }
    return bots[static_cast<std::size_t>(id)].Get();
}

}  // namespace

void RegionRushLeaderboardNotifiersUpdater::UpdateFirstPlaceNotifiersInstant(
    UI::UIRegionRushLeaderboardEntity* player, Entities bots) {
    const auto rivals = _provider.GetBotsData();
    const int level = _provider.GetWinStreakLevel();
    // Each rival is judged against the full rival list and the player's level, including rivals
    // that have no car on this board.
    for (const auto& bot : rivals) {
        if (UI::UIRegionRushLeaderboardEntity* entity = EntityAt(bots, bot->Id())) {
            entity->UpdateFirstPlaceNotifierInstant(
                RegionRushLeaderboardPositionsService::IsFirstPositionInLeaderboardForBots(rivals, *bot,
                                                                                           level));
        }
    }
    if (player != nullptr) {
        player->UpdateFirstPlaceNotifierInstant(
            RegionRushLeaderboardPositionsService::IsFirstPositionInLeaderboardForPlayer(rivals, level) &&
            !_provider.CanCollectStageRewards());
    }
}

// The duration and delay go unchanged to every car, so marks that change hands fade out and in
// over the same stretch of time.
void RegionRushLeaderboardNotifiersUpdater::UpdateFirstPlaceNotifiersAnimated(
    float duration, float delay, UI::UIRegionRushLeaderboardEntity* player, Entities bots) {
    const auto rivals = _provider.GetBotsData();
    const int level = _provider.GetWinStreakLevel();
    for (const auto& bot : rivals) {
        if (UI::UIRegionRushLeaderboardEntity* entity = EntityAt(bots, bot->Id())) {
            entity->UpdateFirstPlaceNotifierAnimated(
                RegionRushLeaderboardPositionsService::IsFirstPositionInLeaderboardForBots(rivals, *bot,
                                                                                           level),
                duration, delay);
        }
    }
    if (player != nullptr) {
        player->UpdateFirstPlaceNotifierAnimated(
            RegionRushLeaderboardPositionsService::IsFirstPositionInLeaderboardForPlayer(rivals, level),
            duration, delay);
    }
}

}  // namespace brevok::RegionRush
