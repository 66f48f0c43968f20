/*
 * Chooses a target for one turret and follows the shot to its end. CheckFighters tests the shared
 * columns against the zone and hands the nearest hit to TryShootFighter, which starts the view's
 * shot and listens for the fighter being cleared. The view answers through OnShot and OnCompleted,
 * while a cleared target, a new owner or Dispose cuts the shot short. Each of these ways out lets
 * go of the target through ReleaseTarget, and the shot number with the pending flag keeps late
 * callbacks from acting on a newer shot.
 */
#include "battle_rules/mechanics/turret/TurretLogic.h"

#include <limits>

#include <glm/geometric.hpp>

#include "battle/buildings/Building.h"
#include "battle/fighters/EFighterFXEffect.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterLifeService.h"
#include "battle_rules/mechanics/common/FightersScratch.h"
#include "battle_rules/mechanics/turret/TurretBuildingView.h"
#include "platform/jobs/ParallelFor.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

bool IsAlive(const Fighter& fighter) {
    return fighter.Data().IsActive && !fighter.Data().IsDied;
}

// The same life of the pooled object, still in play.
bool IsInPlay(const Fighter& fighter, std::uint32_t life) {
    return fighter.Life() == life && IsAlive(fighter);
}

}  // namespace

void TurretLogic::CheckCollisionJob::Execute(std::size_t begin, std::size_t end) const {
    // Plain arrays that do not overlap and no branches: a batch runs as a vector loop.
    const glm::vec2* __restrict positions = FightersPositions.data();
    const float* __restrict radii = FightersRadiuses.data();
    const app::PlayerType* __restrict owners = FightersOwners.data();
    std::uint8_t* __restrict collisions = ResultCollisions.data();
    float* __restrict distances = ResultDistances.data();
    const glm::vec2 centre = ZonePosition;
    const float zoneRadius = ZoneRadius;
    const app::PlayerType zoneOwner = ZoneOwner;
    for (std::size_t i = begin; i < end; ++i) {
        const float dx = positions[i].x - centre.x;
        const float dy = positions[i].y - centre.y;
        const float squared = dx * dx + dy * dy;
        const float reach = radii[i] + zoneRadius;
        // The single & evaluates both sides, which avoids a branch. Just touching counts: a body
        // of radius 1 and a zone of radius 4 give a reach of 5, so an enemy at offset (3, 4) has
        // 25 <= 25 and collides.
        const bool collides = (owners[i] != zoneOwner) & (squared <= reach * reach);
        collisions[i] = static_cast<std::uint8_t>(collides);
        distances[i] = collides ? squared : 0.0f;
    }
}

void TurretLogic::CheckCollisionJob::Run() const {
    platform::ParallelFor(FightersPositions.size(), FightersScratch::CheckWork,
                          [this](std::size_t begin, std::size_t end) { Execute(begin, end); });
}

TurretLogic::TurretLogic(Building& building, TurretBuildingView& view, FighterLifeService& fighterLifeService,
                         FightersScratch& scratch)
    : _mechanicView(view),
      _building(building),
      _fighterLifeService(fighterLifeService),
      _scratch(scratch),
      _zoneData(view.ZoneData()) {}

TurretLogic::~TurretLogic() {
    // A pending target is still in play (its clearing would have ended the shot) and outlives us.
    if (_shot.IsPending) {
        ReleaseTarget();
    }
}

void TurretLogic::Initialize() {
    // Dropping the earlier subscription first keeps a repeated Initialize from leaving two
    // handlers on the building.
    _building.OwnerChanged.Unsubscribe(_ownerChangedSubscription);
    _ownerChangedSubscription = _building.OwnerChanged.Subscribe(
        [this](Building&, app::PlayerType, app::PlayerType) { OnOwnerChanged(); });
}

void TurretLogic::Dispose() {
    _building.OwnerChanged.Unsubscribe(_ownerChangedSubscription);
    _ownerChangedSubscription = 0;
    // StopShooting ends the shot without its callbacks, so OnCompleted will not come to release
    // the target; it has to be done here.
    ReleaseTarget();
    _mechanicView.StopShooting();
}

bool TurretLogic::IsShooting() const {
    return _mechanicView.IsShooting();
}

bool TurretLogic::MayWork() const {
    const TurretBuildingConfig& config = _mechanicView.TurretConfig();
    // Both settings must agree: a Neutral building with population 0 works only when both flags
    // are set.
    if (!config.WorkForNeutrals && _building.Owner() == app::PlayerType::Neutral) {
        return false;
    }
    return config.WorkWhenPopulationIsZero || _building.CurrentPopulation() != 0;
}

void TurretLogic::CheckFighters(std::vector<Fighter*>& fighters) {
    if (IsShooting() || !MayWork()) {
        return;
    }
    _scratch.EnsureFilled(fighters);
    const CheckCollisionJob job{_building.Owner(),   _zoneData.Position2D, _zoneData.Radius,
                                _scratch.Positions,  _scratch.Radii,       _scratch.Owners,
                                _scratch.Collisions, _scratch.Distances};
    job.Run();
    const int index = GetClosestFighterIndex(_scratch.Collisions, _scratch.Distances);
    if (index < 0) {
        return;
    }
    // The columns were filled from this list, so a row's index is also the fighter's place in it.
    const auto found = fighters.begin() + index;
    TryShootFighter(**found);
    fighters.erase(found);
    // The erase moved every later fighter down one place, so the columns no longer match the list:
    // after row 2 goes, the old row 3 is row 2. Without this the next turret could pick the wrong
    // fighter.
    _scratch.Invalidate();
}

int TurretLogic::GetClosestFighterIndex(std::span<const std::uint8_t> collisions,
                                        std::span<const float> distances) {
    int closest = -1;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < collisions.size(); ++i) {
        // The flag has to be tested first, because rows without a collision hold distance 0 and
        // would otherwise win. Flags {0, 1, 1} with distances {0, 9, 4} give 2.
        if (collisions[i] != 0 && distances[i] < best) {
            best = distances[i];
            closest = static_cast<int>(i);
        }
    }
    return closest;
}

bool TurretLogic::TryShootFighter(Fighter& fighter) {
    if (!IsAlive(fighter)) {
        return false;
    }
    // This comes before the new fields are written, since it resets the whole shot and drops the
    // listener on any earlier target.
    ReleaseTarget();
    // The callbacks capture this number by value, so those of shot 4 do nothing once shot 5 has
    // begun.
    const std::uint32_t shot = ++_shotNumber;
    _shot.Target = &fighter;
    _shot.TargetLife = fighter.Life();
    _shot.ClearedSubscription =
        fighter.Cleared.Subscribe([this, shot](IImpactable&) { OnTargetCleared(shot); });
    _shot.IsPending = true;
    Fighter* target = &fighter;
    // The view reads the target through this plain pointer during the turn and at the ray's
    // launch. If the fighter is cleared sooner, OnTargetCleared stops the view and the reads end.
    _mechanicView.Shoot([target] { return target->Position2D(); }, [this, shot] { OnShot(shot); },
                        [this, shot] { OnCompleted(shot); });
    return true;
}

void TurretLogic::OnShot(std::uint32_t shot) {
    if (shot != _shotNumber || !_shot.IsPending) {
        return;
    }
    Fighter& target = *_shot.Target;
    // The target and its life are copied out because ReleaseTarget empties the shot. Releasing
    // before the kill matters too: if the kill clears the fighter, OnTargetCleared no longer hears
    // it and cannot cut off the reload.
    const std::uint32_t life = _shot.TargetLife;
    ReleaseTarget();
    if (IsInPlay(target, life)) {
        _fighterLifeService.Kill(target, _building.Owner(), EFighterFXEffect::EXPLOSION);
    }
}

void TurretLogic::OnCompleted(std::uint32_t shot) {
    if (shot == _shotNumber) {
        // After a landed shot OnShot has already released the target, so this finds nothing
        // pending.
        ReleaseTarget();
    }
}

void TurretLogic::OnTargetCleared(std::uint32_t shot) {
    if (shot != _shotNumber || !_shot.IsPending) {
        return;
    }
    ReleaseTarget();
    _mechanicView.StopShooting();
}

// The owner subscription stays in place, so the turret goes on working and its next check reads
// the new owner.
void TurretLogic::OnOwnerChanged() {
    ReleaseTarget();
    _mechanicView.StopShooting();
}

void TurretLogic::ReleaseTarget() {
    if (_shot.IsPending) {
        _shot.Target->Cleared.Unsubscribe(_shot.ClearedSubscription);
    }
    // The reset also clears the pending flag, so a second call has nothing to unsubscribe.
    _shot = {};
}

}  // namespace brevok::Gameplays::BattleMechanics
