// The poison's damage: every tick interval of scaled game time (counted in the frame update, the
// remainder carried to the next interval) each poisoned building takes rate x interval through the
// occupy service's damage without capture, so the battle's damage modifiers apply, the owner never
// changes and invincibility does not protect. The interval is 1 / rate within 0.05 s and 1 s, so a
// rate from 1 to 20 a second ticks one unit at a time, a lower one ticks once a second with a
// fraction. A cancelled token ends the ticks. Main thread only.
#pragma once

#include <vector>

#include "app/types/PlayerType.h"
#include "platform/async/CancellationToken.h"

namespace brevok::Gameplays {
class Building;
class BuildingOccupyService;
}  // namespace brevok::Gameplays

namespace brevok::Abilities {

class LeaderPoisonTicksModule final {
public:
    static constexpr float MIN_TICK_INTERVAL_SECONDS = 0.05f;
    static constexpr float MAX_TICK_INTERVAL_SECONDS = 1.0f;
    static constexpr float MIN_DAMAGE_PER_SECOND = 0.0001f;

    explicit LeaderPoisonTicksModule(Gameplays::BuildingOccupyService& buildingOccupyService)
        : _buildingOccupyService(buildingOccupyService) {}

    // The wait between two ticks for a rate in units a second.
    [[nodiscard]] static float ResolveTickInterval(float damagePerSecond);

    // Ticks on the set (which must outlive the ticks) until the token is cancelled; the first tick
    // comes one interval after the start.
    void Start(app::PlayerType owner, float damagePerSecond,
               const std::vector<Gameplays::Building*>& poisoned, platform::CancellationToken token);
    // Counts deltaTime scaled seconds and applies the ticks that came due.
    void Advance(float deltaTime);

private:
    void ApplyTick();

    Gameplays::BuildingOccupyService& _buildingOccupyService;
    const std::vector<Gameplays::Building*>* _poisoned = nullptr;
    platform::CancellationToken _token;
    app::PlayerType _owner = app::PlayerType::Neutral;
    float _damagePerSecond = 0.0f;
    float _interval = MAX_TICK_INTERVAL_SECONDS;
    // Seconds since the last tick; double, so long runs keep the rate.
    double _elapsed = 0.0;
    bool _isRunning = false;
};

}  // namespace brevok::Abilities
