/*
 * Measures a circle around the stage's buildings and keeps it shrinking while the objective is
 * active. OnActivate computes and announces the circle, then starts the damage process and the
 * shrink loop under one cancellation token. The loop alternates cooldown and shrink and writes
 * each radius through SetRadius; the damage process reads the same _snapshot through a callback,
 * so it meets the new radius on its next step. OnDeactivate and Dispose both cancel the token, but
 * only OnDeactivate also stops the processes, which touches the buildings.
 */
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveRuntime.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "battle/buildings/Building.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle/state/BattleClock.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveConfig.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleOutOfZoneDamageProcess.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleShrinkCooldownProcess.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleShrinkProcess.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays::CombatObjectives {

BattleRoyaleObjectiveRuntime::BattleRoyaleObjectiveRuntime(ILevelController& levelController,
                                                           const BattleRoyaleObjectiveConfig& config,
                                                           BattleRoyaleShrinkCooldownProcess& cooldown,
                                                           BattleRoyaleShrinkProcess& shrink,
                                                           BattleRoyaleOutOfZoneDamageProcess& damage,
                                                           BattleClock& clock)
    : BaseCombatObjectiveRuntime(ECombatObjectiveType::BATTLE_ROYAL),
      _levelController(levelController),
      _config(config),
      _shrinkCooldownProcess(cooldown),
      _shrinkProcess(shrink),
      _outOfZoneDamageProcess(damage),
      _clock(clock) {}

BattleRoyaleObjectiveRuntime::~BattleRoyaleObjectiveRuntime() = default;

void BattleRoyaleObjectiveRuntime::Dispose() {
    // The loops must not resume into a runtime that is going; the buildings may already be gone, so
    // they are not touched.
    CancelProcesses();
}

// Does nothing when no source is held, so Dispose may follow OnDeactivate, or a stage that never
// got a zone.
void BattleRoyaleObjectiveRuntime::CancelProcesses() {
    if (_processCancellationTokenSource.has_value()) {
        // Moved out first: nothing the cancel runs may see a source it could use again.
        platform::CancellationTokenSource source = std::move(*_processCancellationTokenSource);
        // Moving out of an optional leaves it holding a moved-from value, so it has to be emptied
        // explicitly for has_value to turn false.
        _processCancellationTokenSource.reset();
        source.Cancel();
        source.Dispose();
    }
}

void BattleRoyaleObjectiveRuntime::OnActivate() {
    _buildings.clear();
    if (LevelInfo* level = _levelController.CurrentLevel();
        level != nullptr && level->CurrentStage() != nullptr) {
        const auto buildings = level->CurrentStage()->Buildings();
        _buildings.assign(buildings.begin(), buildings.end());
    }
    // Returning here skips the snapshot, the event and both processes, and also keeps the average
    // below from dividing by zero.
    if (_buildings.empty()) {
        platform::Log::Error(
            "BattleRoyaleObjectiveRuntime", "OnActivate",
            "the stage has no buildings to centre the zone on; the battle runs without a zone");
        return;
    }
    // The centre is the average position, not the middle of the bounds, so clusters pull it
    // towards them: buildings at x 0, 0 and 6 give a centre at x 2.
    glm::vec2 center{0.0f};
    for (const Building* building : _buildings) {
        center += building->Position2D();
    }
    center /= static_cast<float>(_buildings.size());
    float fullRadius = 0.0f;
    // The full radius is the longest distance from the centre plus that building's scale. In a row
    // at x 0, 0 and 6 with scale 1, the last building gives 4 + 1 = 5. A reach that is not a
    // number is skipped.
    for (const Building* building : _buildings) {
        const glm::vec2 delta = building->Position2D() - center;
        const float reach = std::sqrt(delta.x * delta.x + delta.y * delta.y) + building->LossyScale();
        if (!std::isnan(reach) && reach > fullRadius) {
            fullRadius = reach;
        }
    }
    // With a full radius of 5 and an initial size of 80, the zone starts at 4.
    const float radius = fullRadius * _config.InitialZoneSize / 100.0f;
    // The full radius stays fixed for the whole run; SetRadius later changes only the radius and
    // its square.
    _snapshot = {true, center, radius, radius * radius, fullRadius};
    platform::Log::Info(
        "BattleRoyaleObjectiveRuntime", "OnActivate",
        fmt::format("zone at ({:.2f}, {:.2f}), radius {:.2f} of {:.2f}; first shrink in {:g} s", center.x,
                    center.y, radius, fullRadius, _config.ShrinkCooldown));
    // Raised before the processes start, so listeners learn of the zone before its first damage or
    // radius change.
    ZoneActivated.Invoke(_snapshot);

    _processCancellationTokenSource.emplace();
    const platform::CancellationToken token = _processCancellationTokenSource->Token();
    // The callback reads _snapshot anew at each call instead of keeping the zone as it was at
    // activation.
    _outOfZoneDamageProcess.Run(
        _buildings, [this] { return _snapshot; }, token);
    RunShrinkCycleAsync(token).Forget();
}

platform::Task<void> BattleRoyaleObjectiveRuntime::RunShrinkCycleAsync(platform::CancellationToken token) {
    try {
        while (true) {
            const double cycleStart = _clock.Time();
            const float overshoot = co_await _shrinkCooldownProcess.WaitForCooldownAsync(token);
            // Copied once the cooldown is over: SetRadius rewrites _snapshot during the shrink,
            // which must keep working from a fixed starting zone.
            const BattleRoyaleZoneSnapshot start = _snapshot;
            platform::Log::Info("BattleRoyaleObjectiveRuntime", "RunShrinkCycleAsync",
                                fmt::format("zone shrinks from {:.2f} to {:.2f}", start.Radius,
                                            _shrinkProcess.TargetRadius(start)));
            co_await _shrinkProcess.RunShrinkAsync(
                start, overshoot, [this](float radius) { SetRadius(radius); }, token);
            // A cooldown and a shrink that both take no time would spin here without ever giving
            // the frame back.
            if (_clock.Time() == cycleStart) {
                // Exact equality is enough because both readings come from the same clock.
                // Whenever battle time stood still over a whole cycle, the loop gives up the rest
                // of the frame before trying again.
                co_await platform::NextFrame(token);
            }
        }
    } catch (const platform::OperationCanceledError&) {
        // Cancellation is the loop's normal way out; other exceptions are not caught here.
        co_return;
    }
}

// Radius and square change together before the event, so a listener never sees one without the
// other.
void BattleRoyaleObjectiveRuntime::SetRadius(float radius) {
    _snapshot.Radius = radius;
    _snapshot.RadiusSq = radius * radius;
    ZoneRadiusChanged.Invoke(_snapshot);
}

void BattleRoyaleObjectiveRuntime::OnDeactivate() {
    // Cancelled first, so the loop cannot write a radius into the snapshot cleared below.
    CancelProcesses();
    _shrinkCooldownProcess.Stop();
    _outOfZoneDamageProcess.Stop();
    const bool wasShown = _snapshot.IsActive;
    _snapshot = {};
    if (wasShown) {
        platform::Log::Info("BattleRoyaleObjectiveRuntime", "OnDeactivate", "zone removed");
    }
    // Raised after the snapshot is cleared, so a listener asking for it gets an inactive zone. It
    // also goes out when no zone was ever shown, so listeners must accept it without an earlier
    // ZoneActivated.
    ZoneDeactivated.Invoke();
    _buildings.clear();
}

}  // namespace brevok::Gameplays::CombatObjectives
