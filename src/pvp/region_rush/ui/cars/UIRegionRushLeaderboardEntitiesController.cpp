/*
 * Places and moves the cars of one leaderboard and keeps them following the rivals' level events.
 * OnShowRequested comes first: it stores the durations, subscribes to the rivals and places the
 * cars; OnShown then starts the player's drive and, if asked, a countdown that Update runs until
 * the player's car fades. Between shows and on destruction the rival subscriptions are dropped by
 * UnsubscribeFromBotLevelChanges. Car data comes from the factory, and the marks are left to the
 * notifiers updater.
 */
#include "pvp/region_rush/ui/cars/UIRegionRushLeaderboardEntitiesController.h"

#include <algorithm>

#include <string>

#include "platform/core/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/rivals/IRegionRushSkins.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardController.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardData.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardEntityDataFactory.h"
#include "pvp/region_rush/ui/cars/RegionRushLeaderboardNotifiersUpdater.h"
#include "pvp/region_rush/ui/cars/UIRegionRushLeaderboardEntity.h"

namespace brevok::RegionRush::UI {

void UIRegionRushLeaderboardEntitiesController::Register(platform::ComponentRegistry& registry,
                                                         platform::di::ComponentInjectors& injectors) {
    injectors
        .Register<UIRegionRushLeaderboardEntitiesController>(registry,
                                                             "UIRegionRushLeaderboardEntitiesController")
        .Field("enemyEntities", &UIRegionRushLeaderboardEntitiesController::_enemyEntities)
        .Field("playerEntity", &UIRegionRushLeaderboardEntitiesController::_playerEntity);
}

void UIRegionRushLeaderboardEntitiesController::Construct(RegionRushLeaderboardEntityDataFactory& factory,
                                                          RegionRushProvider& provider,
                                                          RegionRushLeaderboardController& leaderboard,
                                                          const IRegionRushSkins& skins,
                                                          RegionRushLeaderboardNotifiersUpdater& notifiers) {
    _entityDataFactory = &factory;
    _regionRushProvider = &provider;
    _regionRushLeaderboardController = &leaderboard;
    _skins = &skins;
    _leaderboardNotifiersUpdater = &notifiers;
}

// Sets the opening picture with no movement. The two durations are only stored here;
// OnBotLevelChanged uses them later, when a rival levels up while the board is up.
void UIRegionRushLeaderboardEntitiesController::OnShowRequested(float carMoveDuration,
                                                                float firstPlaceDuration, bool hidePlayer) {
    if (_regionRushProvider == nullptr) {
        return;
    }
    _animationDuration = carMoveDuration;
    _firstPlaceNotifierAnimationDuration = firstPlaceDuration;
    // Without this a repeated show would subscribe twice to the same rival, and one level-up would
    // start its drive twice.
    UnsubscribeFromBotLevelChanges();
    for (const auto& bot : _regionRushProvider->GetBotsData()) {
        RegionRushLeaderboardDataWrapper* wrapper = bot.get();
        const int id = wrapper->Id();
        // The handler captures the Id rather than the wrapper, and OnBotLevelChanged looks the
        // rival up again by that Id.
        _botSubscriptions.push_back(
            {wrapper, wrapper->LevelChanged.Subscribe(
                          [this, id](int, RegionRushLeaderboardDataWrapper&) { OnBotLevelChanged(id); })});
        // A rival without a car in the template stays subscribed, but has nothing to place.
        if (id >= 0 && id < static_cast<int>(_enemyEntities.size())) {
            if (UIRegionRushLeaderboardEntity* entity = _enemyEntities[static_cast<std::size_t>(id)].Get()) {
                entity->UpdateData(_entityDataFactory->Create(*wrapper));
            }
        }
    }
    if (UIRegionRushLeaderboardEntity* player = _playerEntity.Get()) {
        // Steps back by the levels not yet shown, so OnShown can drive the difference. At level 5
        // with 2 untracked the car is placed at 3 and later drives from 3 to 5.
        const int level = _regionRushProvider->GetWinStreakLevel() -
                          _regionRushLeaderboardController->GetUntrackedLevelsAmount();
        player->UpdateData(_entityDataFactory->Create(level, _skins->CurrentColorSkinId()));
        if (hidePlayer) {
            player->HideInstant();
        }
    }
    // Uses the real win streak level, not the stepped-back one the player's car was just placed
    // at.
    _leaderboardNotifiersUpdater->UpdateFirstPlaceNotifiersInstant(_playerEntity.Get(), _enemyEntities);
}

void UIRegionRushLeaderboardEntitiesController::OnShown(float moveDuration, float hideDuration,
                                                        bool hidePlayer) {
    if (_regionRushProvider == nullptr) {
        return;
    }
    const int untracked = _regionRushLeaderboardController->GetUntrackedLevelsAmount();
    // Done before the check for the player's car, so a board without one still counts as shown.
    _regionRushLeaderboardController->MarkLeaderboardAsShown();
    UIRegionRushLeaderboardEntity* player = _playerEntity.Get();
    if (player == nullptr) {
        return;
    }
    // With nothing untracked the car already stands at its level from OnShowRequested, so no drive
    // is started.
    if (untracked != 0) {
        const int level = _regionRushProvider->GetWinStreakLevel();
        platform::Log::Info("UIRegionRushLeaderboardEntitiesController", "OnShown",
                            "the player's car drives " + std::to_string(level - untracked) + " -> " +
                                std::to_string(level) + (hidePlayer ? ", to the finish" : ""));
        player->UpdateDataAnimated(_entityDataFactory->Create(_regionRushProvider->GetWinStreakLevel(),
                                                              _skins->CurrentColorSkinId()),
                                   moveDuration);
    }
    // Only arms the countdown; the fade itself starts in Update. The wait is the full move
    // duration even when no drive was started, and a move duration of 0 fades on the next Update.
    if (hidePlayer) {
        _hideWait = moveDuration;
        _hideDuration = hideDuration;
    }
}

void UIRegionRushLeaderboardEntitiesController::Update() {
    // A negative wait means no fade is pending. Zero still counts as pending.
    if (_hideWait < 0.0f) {
        return;
    }
    _hideWait -= GetScene().Manager().Loop().GetClock().DeltaTime();
    if (_hideWait > 0.0f) {
        return;
    }
    // Disarmed before the fade starts, so it is started once and not on every following frame.
    _hideWait = -1.0f;
    if (UIRegionRushLeaderboardEntity* player = _playerEntity.Get()) {
        player->HideAnimated(_hideDuration);
        // The mark fades alongside the car, over the same time and with no delay.
        player->UpdateFirstPlaceNotifierAnimated(false, _hideDuration, 0.0f);
    }
}

// Runs from the rival's level event. The car's drive and the change of marks are started together,
// and the marks are held back by a delay.
void UIRegionRushLeaderboardEntitiesController::OnBotLevelChanged(int id) {
    if (id < 0 || id >= static_cast<int>(_enemyEntities.size())) {
        return;
    }
    // Finds the rival's current data by Id, since the handler carries nothing but the Id.
    for (const auto& bot : _regionRushProvider->GetBotsData()) {
        if (bot->Id() != id) {
            continue;
        }
        if (UIRegionRushLeaderboardEntity* entity = _enemyEntities[static_cast<std::size_t>(id)].Get()) {
            const RegionRushLeaderboardEntityData data = _entityDataFactory->Create(*bot);
            platform::Log::Info("UIRegionRushLeaderboardEntitiesController", "OnBotLevelChanged",
                                "rival " + std::to_string(id) + "'s car drives to " +
                                    std::to_string(data.Level) +
                                    (data.Level >= data.MaxLevelInStage ? ", the finish" : ""));
            entity->UpdateDataAnimated(data, _animationDuration);
        }
        break;
    }
    // The drive's duration is passed as the delay, so the marks change when the car arrives. With
    // the default values the drive takes 0.5 s and the mark fades from 0.5 s to 0.7 s. All cars
    // are updated, because one rival's level-up can take the mark from another.
    _leaderboardNotifiersUpdater->UpdateFirstPlaceNotifiersAnimated(
        _firstPlaceNotifierAnimationDuration, _animationDuration, _playerEntity.Get(), _enemyEntities);
}

void UIRegionRushLeaderboardEntitiesController::UnsubscribeFromBotLevelChanges() {
    if (_regionRushProvider == nullptr) {
        _botSubscriptions.clear();
        return;
    }
    // Rivals recreated by a reset since the show are gone with their events.
    const auto bots = _regionRushProvider->GetBotsData();
    // The stored pointer is only compared by address with the living rivals and is not followed.
    // The event is reached through the list entry that matched.
    for (const BotSubscription& subscription : _botSubscriptions) {
        auto alive = std::find_if(bots.begin(), bots.end(),
                                  [&subscription](const auto& bot) { return bot.get() == subscription.bot; });
        if (alive != bots.end()) {
            (*alive)->LevelChanged.Unsubscribe(subscription.id);
        }
    }
    _botSubscriptions.clear();
}

// The level handlers capture this, so they must not outlive the component.
void UIRegionRushLeaderboardEntitiesController::OnDestroy() {
    UnsubscribeFromBotLevelChanges();
}

}  // namespace brevok::RegionRush::UI
