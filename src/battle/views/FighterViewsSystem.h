// The fighters' views: one pooled FighterView per fighter object of the spawner, attached when the
// fighter is spawned, given its owner's colour from the skins manager's palette, and reset when the
// fighter leaves play. Views grow with the spawner's pool and are kept for reuse. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class TweenManager;
}

namespace brevok::Gameplays {

class Fighter;
class FighterView;
class FightersSpawner;
class ISkinsManager;

// Gives a spawned fighter's view its owner's colour.
class FighterSkinSetter final {
public:
    using Inject = platform::di::Inject<ISkinsManager&>;
    explicit FighterSkinSetter(ISkinsManager& skinsManager) : _skinsManager(skinsManager) {}
    // Nothing for a fighter without a view.
    void SetSkin(Fighter& fighter);

private:
    ISkinsManager& _skinsManager;
};

class FighterViewsSystem final : public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<FightersSpawner&, FighterSkinSetter&, platform::TweenManager&>;
    FighterViewsSystem(FightersSpawner& spawner, FighterSkinSetter& skinSetter,
                       platform::TweenManager& tweens);
    ~FighterViewsSystem() override;
    FighterViewsSystem(const FighterViewsSystem&) = delete;
    FighterViewsSystem& operator=(const FighterViewsSystem&) = delete;

    void Dispose() override;

    // The view of a fighter in play; null for one without.
    [[nodiscard]] FighterView* ViewOf(const Fighter& fighter) const;
    // Views for this many fighters made ahead (no allocation when they spawn).
    void Reserve(std::size_t fighters);

private:
    FighterView& ViewAt(int poolIndex);

    FightersSpawner& _spawner;
    FighterSkinSetter& _skinSetter;
    platform::TweenManager& _tweens;
    std::vector<std::unique_ptr<FighterView>> _views;
    platform::SubscriptionId _spawnedSubscription = 0;
    platform::SubscriptionId _despawnedSubscription = 0;
};

}  // namespace brevok::Gameplays
