// The cars of one leaderboard: one per rival (indexed by the rival's Id) and the player's. At show
// start every car is placed at once (the player's where it stood when the board was last seen) and
// the marks show the current standings; once shown the player's car drives to its level (then, for
// a completed stage, fades out with its mark); a rival's level-up drives that rival's car and moves
// the marks when it arrives. Template fields: enemyEntities, playerEntity.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace brevok::RegionRush {
class IRegionRushSkins;
class RegionRushLeaderboardController;
class RegionRushLeaderboardEntityDataFactory;
class RegionRushLeaderboardNotifiersUpdater;
class RegionRushProvider;
class RegionRushLeaderboardDataWrapper;
}  // namespace brevok::RegionRush

namespace brevok::RegionRush::UI {

class UIRegionRushLeaderboardEntity;

class UIRegionRushLeaderboardEntitiesController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushLeaderboardEntityDataFactory& factory, RegionRushProvider& provider,
                   RegionRushLeaderboardController& leaderboard, const IRegionRushSkins& skins,
                   RegionRushLeaderboardNotifiersUpdater& notifiers);

    void OnShowRequested(float carMoveDuration, float firstPlaceDuration, bool hidePlayer);
    // The untracked levels are read before the board is marked as seen.
    void OnShown(float moveDuration, float hideDuration, bool hidePlayer);
    void UnsubscribeFromBotLevelChanges();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnBotLevelChanged(int id);

    std::vector<platform::Ref<UIRegionRushLeaderboardEntity>> _enemyEntities;
    platform::Ref<UIRegionRushLeaderboardEntity> _playerEntity;

    RegionRushLeaderboardEntityDataFactory* _entityDataFactory = nullptr;
    RegionRushProvider* _regionRushProvider = nullptr;
    RegionRushLeaderboardController* _regionRushLeaderboardController = nullptr;
    const IRegionRushSkins* _skins = nullptr;
    RegionRushLeaderboardNotifiersUpdater* _leaderboardNotifiersUpdater = nullptr;
    float _animationDuration = 0.5f;
    float _firstPlaceNotifierAnimationDuration = 0.2f;
    struct BotSubscription {
        const RegionRushLeaderboardDataWrapper* bot = nullptr;
        platform::SubscriptionId id = 0;
    };
    std::vector<BotSubscription> _botSubscriptions;
    // The player's fade after the drive, counted in frames of this component.
    float _hideWait = -1.0f;
    float _hideDuration = 0.0f;
};

}  // namespace brevok::RegionRush::UI
