// Who wears the first-place mark on the leaderboard: every rival its own state; the player when
// level with or above every rival, and at once only while no stage rewards wait (the player's car
// is gone then). Rival entities are indexed by the rival's Id.
#pragma once

#include <span>

#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace brevok::RegionRush {

class RegionRushProvider;
namespace UI {
class UIRegionRushLeaderboardEntity;
}

class RegionRushLeaderboardNotifiersUpdater final {
public:
    using Entities = std::span<const platform::Ref<UI::UIRegionRushLeaderboardEntity>>;
    using Inject = platform::di::Inject<RegionRushProvider&>;
    explicit RegionRushLeaderboardNotifiersUpdater(RegionRushProvider& provider) : _provider(provider) {}
    RegionRushLeaderboardNotifiersUpdater(const RegionRushLeaderboardNotifiersUpdater&) = delete;
    RegionRushLeaderboardNotifiersUpdater& operator=(const RegionRushLeaderboardNotifiersUpdater&) = delete;

    void UpdateFirstPlaceNotifiersInstant(UI::UIRegionRushLeaderboardEntity* player, Entities bots);
    void UpdateFirstPlaceNotifiersAnimated(float duration, float delay,
                                           UI::UIRegionRushLeaderboardEntity* player, Entities bots);

private:
    RegionRushProvider& _provider;
};

}  // namespace brevok::RegionRush
