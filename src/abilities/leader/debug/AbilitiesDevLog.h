// Development runs' trace of the leader abilities at work, for scripted checks: while any owner's
// ability runs, and for two seconds after the last one ends, once a second of battle time it logs
// what the player's side feels: each of the player's buildings with its production speed, and the
// speed of the player's newest fighter. Bound only in development runs; main thread only.
#pragma once

#include <string>
#include <vector>

#include "app/types/ESkillType.h"
#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BattleClock;
class Fighter;
class FightersSpawner;
class ILevelController;
}  // namespace brevok::Gameplays

namespace brevok::Abilities {

class AbilityDurationTimer;
class LeaderAbilityService;

class AbilitiesDevLog final : public platform::di::IInitializable,
                              public platform::di::ILateTickable,
                              public platform::di::IDisposable {
public:
    static constexpr double Interval = 1.0;
    static constexpr double Trailing = 2.0;

    using Inject = platform::di::Inject<LeaderAbilityService&, AbilityDurationTimer&, Gameplays::BattleClock&,
                                        Gameplays::ILevelController&, Gameplays::FightersSpawner&>;
    AbilitiesDevLog(LeaderAbilityService& service, AbilityDurationTimer& durations, Gameplays::BattleClock& clock,
                    Gameplays::ILevelController& levelController, Gameplays::FightersSpawner& spawner);

    void Initialize() override;
    void LateTick() override;
    void Dispose() override;

    // The line the next report would log.
    [[nodiscard]] std::string Describe();

private:
    [[nodiscard]] bool AnyRunning() const;

    LeaderAbilityService& _service;
    AbilityDurationTimer& _durations;
    Gameplays::BattleClock& _clock;
    Gameplays::ILevelController& _levelController;
    Gameplays::FightersSpawner& _spawner;
    std::vector<Gameplays::Fighter*> _fighters;
    double _lastReport = -1.0;
    double _quietSince = -1.0;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Abilities
