// The zone's hold on the buildings outside it, checked every battle step while it runs: a building
// outside does not produce (one production lock, also on neutral ones), and one with an owner loses
// the configured population per second, fractions carried from step to step, until it falls
// neutral. Coming back inside releases the lock and forgets the carried fraction. Stop releases
// every lock it took. Allocates nothing per step once running. Main thread only.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "battle/step/IBattleRulesTickable.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneSnapshot.h"
#include "platform/async/CancellationToken.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BattleClock;
class Building;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::CombatObjectives {

class BattleRoyaleDeadZoneEffectPlayer;
struct BattleRoyaleObjectiveConfig;

class BattleRoyaleOutOfZoneDamageProcess final : public IBattleRulesTickable {
public:
    using Interfaces = platform::di::Interfaces<IBattleRulesTickable>;
    using Inject = platform::di::Inject<const BattleRoyaleObjectiveConfig&, BattleRoyaleDeadZoneEffectPlayer&,
                                        BattleClock&>;
    BattleRoyaleOutOfZoneDamageProcess(const BattleRoyaleObjectiveConfig& config,
                                       BattleRoyaleDeadZoneEffectPlayer& effects, BattleClock& clock);
    BattleRoyaleOutOfZoneDamageProcess(const BattleRoyaleOutOfZoneDamageProcess&) = delete;
    BattleRoyaleOutOfZoneDamageProcess& operator=(const BattleRoyaleOutOfZoneDamageProcess&) = delete;

    // Starts holding the buildings (in stage order; they must outlive the run) against the zone the
    // provider returns, until Stop or the token's cancel.
    void Run(std::span<Building* const> buildings, std::function<BattleRoyaleZoneSnapshot()> snapshotProvider,
             platform::CancellationToken token);
    // Releases every lock taken, stops the effects and forgets the buildings.
    void Stop();

    // One battle step: the zone's damage for the step's length.
    void Tick() override;
    // The zone's hold for deltaTime seconds against snapshot (nothing when it is inactive).
    void ApplyZoneDamage(const BattleRoyaleZoneSnapshot& snapshot, float deltaTime);

    [[nodiscard]] bool IsRunning() const { return _isRunning; }
    // The fraction of a population unit the building carries to the next step; 0 for others.
    [[nodiscard]] float DamageFraction(const Building& building) const;
    [[nodiscard]] bool IsProductionLocked(const Building& building) const;

private:
    [[nodiscard]] int IndexOf(const Building& building) const;
    void Forget(std::size_t index);

    const BattleRoyaleObjectiveConfig& _config;
    BattleRoyaleDeadZoneEffectPlayer& _deadZoneEffectPlayer;
    BattleClock& _clock;
    // Per building of _buildings, same index.
    std::vector<float> _damageFractions;
    std::vector<bool> _productionLockedBuildings;
    std::vector<Building*> _buildings;
    std::function<BattleRoyaleZoneSnapshot()> _snapshotProvider;
    platform::CancellationToken _token;
    float _zoneDamagePerSecond = 0.0f;
    bool _isRunning = false;
};

}  // namespace brevok::Gameplays::CombatObjectives
