// The fighters' views: one pooled FighterView per fighter object of the spawner (by its pool slot),
// attached when the fighter is spawned, given its owner's colour from the skins manager's palette,
// and reset when the fighter leaves play. The fighters' looks (overlays, fades, duplication) come
// from the step events as they are handed out, each for the fighter's life it was recorded in; the
// positions are read from the fighter rows once a frame. Views grow with the spawner's pool and are
// kept for reuse. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class TweenManager;
}

namespace brevok::Gameplays {

class BattleStepEvents;
class Fighter;
class FighterView;
class FightersSpawner;
class ISkinsManager;
struct BattleStepEvent;

// Gives a spawned fighter's view its owner's colour.
class FighterSkinSetter final {
public:
    using Inject = platform::di::Inject<ISkinsManager&>;
    explicit FighterSkinSetter(ISkinsManager& skinsManager) : _skinsManager(skinsManager) {}
    void SetSkin(FighterView& view, app::PlayerType owner);

private:
    ISkinsManager& _skinsManager;
};

class FighterViewsSystem final : public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<FightersSpawner&, FighterSkinSetter&, platform::TweenManager&,
                                        BattleStepEvents*>;
    // Without step events the views show no looks but the spawned one.
    FighterViewsSystem(FightersSpawner& spawner, FighterSkinSetter& skinSetter,
                       platform::TweenManager& tweens, BattleStepEvents* stepEvents = nullptr);
    ~FighterViewsSystem() override;
    FighterViewsSystem(const FighterViewsSystem&) = delete;
    FighterViewsSystem& operator=(const FighterViewsSystem&) = delete;

    void Dispose() override;

    // The view of a fighter in play; null for one without.
    [[nodiscard]] FighterView* ViewOf(const Fighter& fighter) const;
    // Views for this many fighters made ahead (no allocation when they spawn).
    void Reserve(std::size_t fighters);
    // Shows each live fighter on its view between its row's last two steps: blend 0 at the one
    // before the last, 1 at the last (FrameLoop::FixedStepFraction), so views move smoothly.
    void SyncPositions(float blend = 1.0f);

private:
    FighterView& ViewAt(int poolIndex);
    // The view of the fighter's life the record was made in; null when that life is over.
    [[nodiscard]] FighterView* ViewOf(const BattleStepEvent& event) const;
    void Play(std::span<const BattleStepEvent> events);

    FightersSpawner& _spawner;
    FighterSkinSetter& _skinSetter;
    platform::TweenManager& _tweens;
    BattleStepEvents* _stepEvents = nullptr;
    std::vector<std::unique_ptr<FighterView>> _views;
    // Per slot, the life of the fighter its view shows; 0 while none.
    std::vector<std::uint32_t> _lives;
    platform::SubscriptionId _handedSubscription = 0;
    platform::SubscriptionId _reservedSubscription = 0;
    platform::SubscriptionId _spawnedSubscription = 0;
    platform::SubscriptionId _despawnedSubscription = 0;
};

}  // namespace brevok::Gameplays
