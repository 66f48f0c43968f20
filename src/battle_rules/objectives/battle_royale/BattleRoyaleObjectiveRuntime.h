// The battle royale objective while a battle runs: a safe circle around the middle of the stage's
// buildings, wide enough at the start (at the configured share) to reach past the outermost one,
// that shrinks by a fixed length after every cooldown until it is gone. Buildings outside it are
// held by the out-of-zone damage. The zone is announced at activation, at every radius change and at
// deactivation. A stage without buildings cannot centre a zone: that is logged and the battle runs
// without one. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "battle/objectives/CombatObjectives.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneSnapshot.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BattleClock;
class Building;
class ILevelController;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::CombatObjectives {

class BattleRoyaleOutOfZoneDamageProcess;
class BattleRoyaleShrinkCooldownProcess;
class BattleRoyaleShrinkProcess;
struct BattleRoyaleObjectiveConfig;

class BattleRoyaleObjectiveRuntime final : public BaseCombatObjectiveRuntime,
                                           public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<ICombatObjectiveRuntime>;
    using Inject = platform::di::Inject<ILevelController&, const BattleRoyaleObjectiveConfig&,
                                        BattleRoyaleShrinkCooldownProcess&, BattleRoyaleShrinkProcess&,
                                        BattleRoyaleOutOfZoneDamageProcess&, BattleClock&>;
    BattleRoyaleObjectiveRuntime(ILevelController& levelController, const BattleRoyaleObjectiveConfig& config,
                                 BattleRoyaleShrinkCooldownProcess& cooldown,
                                 BattleRoyaleShrinkProcess& shrink,
                                 BattleRoyaleOutOfZoneDamageProcess& damage, BattleClock& clock);
    ~BattleRoyaleObjectiveRuntime() override;
    BattleRoyaleObjectiveRuntime(const BattleRoyaleObjectiveRuntime&) = delete;
    BattleRoyaleObjectiveRuntime& operator=(const BattleRoyaleObjectiveRuntime&) = delete;

    // Cancels the zone's loops, so none outlives the container.
    void Dispose() override;

    // The current zone; all zero and inactive while no zone runs.
    [[nodiscard]] BattleRoyaleZoneSnapshot Snapshot() const { return _snapshot; }
    [[nodiscard]] BattleRoyaleZoneSnapshot GetSnapshot() const { return _snapshot; }
    // Sets the zone's radius and raises ZoneRadiusChanged.
    void SetRadius(float radius);

    platform::Event<const BattleRoyaleZoneSnapshot&> ZoneActivated;
    platform::Event<const BattleRoyaleZoneSnapshot&> ZoneRadiusChanged;
    platform::Event<> ZoneDeactivated;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void CancelProcesses();
    platform::Task<void> RunShrinkCycleAsync(platform::CancellationToken token);

    ILevelController& _levelController;
    const BattleRoyaleObjectiveConfig& _config;
    BattleRoyaleShrinkCooldownProcess& _shrinkCooldownProcess;
    BattleRoyaleShrinkProcess& _shrinkProcess;
    BattleRoyaleOutOfZoneDamageProcess& _outOfZoneDamageProcess;
    BattleClock& _clock;
    std::optional<platform::CancellationTokenSource> _processCancellationTokenSource;
    std::vector<Building*> _buildings;
    BattleRoyaleZoneSnapshot _snapshot;
};

}  // namespace brevok::Gameplays::CombatObjectives
