/*
 * Turns a rate into separate hits: Start fixes the interval, Advance collects frame time, and
 * ApplyTick deals the damage for each interval that is full.
 */
#include "abilities/leader/LeaderPoisonTicksModule.h"

#include <algorithm>

#include "battle/occupation/BuildingOccupyService.h"

namespace brevok::Abilities {

float LeaderPoisonTicksModule::ResolveTickInterval(float damagePerSecond) {
    // The lower bound on the rate avoids a division by zero. A rate of 4 gives 0.25 s and 1 unit a
    // tick; 50 would give 0.02 s, is raised to 0.05 s and deals 2.5 units; 0.5 would give 2 s, is
    // cut to 1 s and deals 0.5.
    return std::clamp(1.0f / std::max(damagePerSecond, MIN_DAMAGE_PER_SECOND), MIN_TICK_INTERVAL_SECONDS,
                      MAX_TICK_INTERVAL_SECONDS);
}

void LeaderPoisonTicksModule::Start(app::PlayerType owner, float damagePerSecond,
                                    const std::vector<Gameplays::Building*>& poisoned,
                                    platform::CancellationToken token) {
    _owner = owner;
    _damagePerSecond = damagePerSecond;
    _poisoned = &poisoned;
    _token = std::move(token);
    _interval = ResolveTickInterval(damagePerSecond);
    _elapsed = 0.0;
    _isRunning = true;
}

void LeaderPoisonTicksModule::Advance(float deltaTime) {
    if (!_isRunning) {
        return;
    }
    if (_token.IsCancellationRequested()) {
        _isRunning = false;
        return;
    }
    _elapsed += static_cast<double>(deltaTime);
    // A long frame pays out several ticks: with an interval of 0.25 s, 0.6 s applies two and keeps
    // 0.1 s.
    while (_elapsed >= static_cast<double>(_interval)) {
        _elapsed -= static_cast<double>(_interval);
        ApplyTick();
    }
}

void LeaderPoisonTicksModule::ApplyTick() {
    const float damage = _damagePerSecond * _interval;
    // Also covers a run stopped by an earlier tick of the same frame, since its set is then empty.
    if (_damagePerSecond <= 0.0f || _poisoned->empty() || damage <= 0.0f) {
        return;
    }
    // By index: a damage listener could release a building from the set.
    for (std::size_t index = 0; index < _poisoned->size(); ++index) {
        _buildingOccupyService.ApplyDamageWithoutCapture(*(*_poisoned)[index], _owner, damage);
    }
}

}  // namespace brevok::Abilities
