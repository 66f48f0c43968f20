// Plays the dead-zone burst on a building that loses population to the zone, at most once per
// configured interval of battle time per building: an effect from its own pool of the configured
// template, at the building's place, scaled to the building and tinted in its owner's colour. A
// finished effect goes back to the pool; Stop returns every one still playing. Without a scene in
// the container (a test of the rules alone) nothing is shown, the intervals still count. Main thread
// only.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace platform {
class ObjectPool;
}

namespace platform::di {
class Container;
}

namespace brevok::Gameplays {
class BattleClock;
class Building;
class ISkinsManager;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::CombatObjectives {

class BattleRoyaleDeadZoneEffectView;
struct BattleRoyaleObjectiveConfig;

class BattleRoyaleDeadZoneEffectPlayer final {
public:
    using Inject = platform::di::Inject<const BattleRoyaleObjectiveConfig&, ISkinsManager&, BattleClock&,
                                        platform::di::Container&>;
    BattleRoyaleDeadZoneEffectPlayer(const BattleRoyaleObjectiveConfig& config, ISkinsManager& skinsManager,
                                     BattleClock& clock, platform::di::Container& container);
    ~BattleRoyaleDeadZoneEffectPlayer();
    BattleRoyaleDeadZoneEffectPlayer(const BattleRoyaleDeadZoneEffectPlayer&) = delete;
    BattleRoyaleDeadZoneEffectPlayer& operator=(const BattleRoyaleDeadZoneEffectPlayer&) = delete;

    // Plays the effect on the building unless its last one is less than the interval ago; true when
    // it counted as played (also when no view could be shown).
    bool TryPlay(Building& building);
    // Forgets the building's last play: its next TryPlay plays.
    void Reset(const Building& building);
    // Forgets every play time and returns every playing effect to the pool.
    void Stop();

    [[nodiscard]] int ActiveEffectsCount() const { return static_cast<int>(_activeEffects.size()); }

private:
    struct ActiveEffect {
        platform::Ref<BattleRoyaleDeadZoneEffectView> View;
        platform::SubscriptionId Subscription = 0;
    };

    void Play(Building& building);
    void OnFinished(BattleRoyaleDeadZoneEffectView& view);
    void Despawn(ActiveEffect& effect);

    const BattleRoyaleObjectiveConfig& _config;
    ISkinsManager& _skinsManager;
    BattleClock& _clock;
    std::unique_ptr<platform::ObjectPool> _pool;
    // By the building's index in the battle's tables; below 0: never played.
    std::vector<double> _lastPlayTimes;
    std::vector<ActiveEffect> _activeEffects;
};

}  // namespace brevok::Gameplays::CombatObjectives
