/*
 * Two pools of points decide whether a building's shield is up. Every change of a pool during play
 * ends in ApplyShieldState, which turns their sum into the view's text, dome and icon and, through
 * Activate or Deactivate, into the callback. CheckFighters works in two steps: a parallel job only
 * marks the fighters that collide, then ApplyCollisions kills them on the calling thread and
 * charges their amounts through AbsorbDamage. Initialize has to come first, since it reads the
 * full amount that later owner changes restore.
 */
#include "battle_rules/mechanics/shield/ShieldBuildingLogic.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include <glm/geometric.hpp>

#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterLifeService.h"
#include "battle_rules/mechanics/common/FightersScratch.h"
#include "battle_rules/mechanics/shield/ShieldBuildingView.h"
#include "platform/core/Log.h"
#include "platform/jobs/ParallelFor.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

// A smaller change of the incoming damage is no absorption worth showing.
constexpr float AbsorbedEpsilon = 0.0001f;

}  // namespace

// Each range writes only its own slots of ResultCollisions and changes nothing else, so ranges can
// run side by side.
void ShieldBuildingLogic::CheckCollisionJob::Execute(std::size_t begin, std::size_t end) const {
    // First the owners and places, over plain arrays without branches (a vector loop); then the
    // targets of the few enemies that reach the zone.
    const glm::vec2* __restrict positions = FightersPositions.data();
    // __restrict promises that these arrays do not overlap the results; passing overlapping spans
    // would be undefined behaviour.
    const float* __restrict radii = FightersRadiuses.data();
    const app::PlayerType* __restrict owners = FightersOwners.data();
    std::uint8_t* __restrict collisions = ResultCollisions.data();
    const glm::vec2 centre = ZonePosition;
    const float zoneRadius = ZoneRadius;
    const app::PlayerType zoneOwner = ZoneOwner;
    for (std::size_t i = begin; i < end; ++i) {
        const float dx = positions[i].x - centre.x;
        const float dy = positions[i].y - centre.y;
        const float reach = radii[i] + zoneRadius;
        // Squared lengths avoid a square root, and & evaluates both tests so that no branch is
        // needed. Touching counts: with radii 2 and 0.5, a fighter offset by (1.5, 2) gives 6.25
        // <= 6.25 and is marked.
        collisions[i] = static_cast<std::uint8_t>((owners[i] != zoneOwner) & (dx * dx + dy * dy <= reach * reach));
    }
    for (std::size_t i = begin; i < end; ++i) {
        if (collisions[i] != 0 && Fighters[i]->Target() != ShieldBuilding) {
            collisions[i] = 0;
        }
    }
}

// Only stores its arguments: the points stay 0 and the building is not followed until Initialize.
ShieldBuildingLogic::ShieldBuildingLogic(Gameplays::Building& building, ShieldBuildingView& mechanicView,
                                         bool isBattleMechanicEnabled, FighterLifeService& fighterLifeService,
                                         ShieldActiveStateChangedCallback shieldActiveStateChangedCallback)
    : _building(building),
      _mechanicView(mechanicView),
      _isBattleMechanicEnabled(isBattleMechanicEnabled),
      _fighterLifeService(fighterLifeService),
      _shieldActiveStateChangedCallback(std::move(shieldActiveStateChangedCallback)) {}

// Made and dropped with its level: by then Dispose has let go of the building, or the building went
// with the same container.
ShieldBuildingLogic::~ShieldBuildingLogic() = default;

void ShieldBuildingLogic::Initialize() {
    // Dropping the earlier subscription first keeps a repeated Initialize from handling each owner
    // change twice.
    _building.OwnerChanged.Unsubscribe(_ownerChanged);
    _ownerChanged = _building.OwnerChanged.Subscribe(
        [this](Gameplays::Building&, app::PlayerType owner, app::PlayerType) { OnOwnerChanged(owner); });
    _battleMechanicShieldAmount = 0.0f;
    _abilityShieldAmount = 0.0f;
    _maxBattleMechanicShieldAmount = static_cast<float>(_mechanicView.ShieldBuildingConfig().ShieldAmount);
    if (_building.Owner() != app::PlayerType::Neutral && _isBattleMechanicEnabled) {
        _battleMechanicShieldAmount = _maxBattleMechanicShieldAmount;
    }
    ApplyShieldState(true);
}

// Sets the fields directly instead of going through ApplyShieldState, which would notify and
// animate. The id returns to 0 so that a later call does not reuse the old subscription.
void ShieldBuildingLogic::Dispose() {
    _building.OwnerChanged.Unsubscribe(_ownerChanged);
    _ownerChanged = 0;
    _isActive = false;
    _battleMechanicShieldAmount = 0.0f;
    _abilityShieldAmount = 0.0f;
    _maxBattleMechanicShieldAmount = 0.0f;
}

// With 5 ability and 10 mechanic points, an amount of 8 takes 5 and then 3, leaves 7 mechanic
// points and returns 0. An amount of 20 empties both and returns 5. The min calls keep either pool
// from going below 0.
float ShieldBuildingLogic::AbsorbDamage(float amount) {
    if (amount <= 0.0f) {
        return 0.0f;
    }
    float rest = amount;
    if (_abilityShieldAmount > 0.0f) {
        const float taken = std::min(rest, _abilityShieldAmount);
        _abilityShieldAmount -= taken;
        rest -= taken;
    }
    if (rest > 0.0f && _battleMechanicShieldAmount > 0.0f) {
        const float taken = std::min(rest, _battleMechanicShieldAmount);
        _battleMechanicShieldAmount -= taken;
        rest -= taken;
    }
    // The difference is what the shield took. With both pools empty it is 0, so neither the view
    // nor the callback is touched.
    if (std::abs(amount - rest) >= AbsorbedEpsilon) {
        ApplyShieldState(false);
    }
    return rest;
}

// Replaces the ability points instead of adding to them: a refill of 5 over 3 remaining gives 5.
// The mechanic points are untouched.
void ShieldBuildingLogic::RefillAbilityShield(float amount) {
    _abilityShieldAmount = std::max(amount, 0.0f);
    ApplyShieldState(false);
}

// The shield stays up if mechanic points remain.
void ShieldBuildingLogic::ClearAbilityShield() {
    _abilityShieldAmount = 0.0f;
    ApplyShieldState(false);
}

void ShieldBuildingLogic::OnOwnerChanged(app::PlayerType owner) {
    // A captured shield is full for its new owner; an ability shield never outlives its owner.
    _abilityShieldAmount = 0.0f;
    // If the shield was already up, a capture changes only the number: Activate returns early, so
    // the callback is not called again.
    _battleMechanicShieldAmount =
        owner != app::PlayerType::Neutral && _isBattleMechanicEnabled ? _maxBattleMechanicShieldAmount : 0.0f;
    ApplyShieldState(false);
}

void ShieldBuildingLogic::ApplyShieldState(bool isImmediate) {
    const float total = GetTotalShieldAmount();
    if (total > 0.0f) {
        // The text is set before the dome appears so that it opens with the right number. It is
        // not rewritten at 0, so a dome that is hiding keeps its last number.
        _mechanicView.UpdateShieldValueText(total);
        Activate();
    } else {
        Deactivate(isImmediate);
    }
    // The icon does not follow the dome: where the shield is placed it stays even at 0 points,
    // elsewhere it shows only while points remain.
    if (total > 0.0f || _isBattleMechanicEnabled) {
        _mechanicView.ShowShieldIcon(isImmediate);
    } else {
        _mechanicView.HideShieldIcon(isImmediate);
    }
}

void ShieldBuildingLogic::Activate() {
    if (_isActive) {
        return;
    }
    // Set before the callback, so a listener that asks IsActive already sees the new state.
    _isActive = true;
    _shieldActiveStateChangedCallback(_building, true);
    if (!_mechanicView.IsActive()) {
        _mechanicView.SetActive(true);
    }
    _mechanicView.Activate();
}

void ShieldBuildingLogic::Deactivate(bool isImmediate) {
    if (!_isActive) {
        return;
    }
    _isActive = false;
    _shieldActiveStateChangedCallback(_building, false);
    _mechanicView.Deactivate(isImmediate);
}

void ShieldBuildingLogic::CheckFighters(std::vector<Fighter*>& fighters, FightersScratch& scratch) {
    if (!_isActive || fighters.empty()) {
        return;
    }
    scratch.EnsureFilled(fighters);
    // Taken before any fighter is erased; the comparison at the end relies on it.
    const std::size_t count = scratch.Size();
    // The job holds spans over the list and the scratch arrays, so neither may be resized until
    // ParallelFor is done.
    const CheckCollisionJob job{_building.Owner(),
                                _mechanicView.ZoneData().Position2D,
                                _mechanicView.ZoneData().Radius,
                                &_building,
                                scratch.Positions,
                                scratch.Radii,
                                scratch.Owners,
                                fighters,
                                scratch.Collisions};
    platform::ParallelFor(count, FightersScratch::CheckWork,
                          [&job](std::size_t begin, std::size_t end) { job.Execute(begin, end); });
    try {
        ApplyCollisions(fighters, scratch.Collisions);
    } catch (const std::exception& error) {
        platform::Log::Error("ShieldBuildingLogic", "CheckFighters", "[" + std::string(error.what()) + "]");
        platform::Log::Exception(error);
    }
    // Erasing shifted the list against the scratch arrays, so the next user must fill them again.
    // This also runs after a caught error, when some fighters may already be gone.
    if (fighters.size() != count) {
        scratch.Invalidate();
    }
}

// Walking backwards keeps flags and list in step while erasing: with flags at 1 and 3, removing 3
// moves only later entries, and index 1 still names the same fighter.
void ShieldBuildingLogic::ApplyCollisions(std::vector<Fighter*>& fighters,
                                          std::span<const std::uint8_t> collisions) {
    bool killedAny = false;
    // The list is in spawn order: from its end, the most recently spawned go first.
    for (std::size_t i = collisions.size(); i-- > 0;) {
        if (collisions[i] == 0) {
            continue;
        }
        Fighter* fighter = fighters[i];
        if (fighter == nullptr) {
            continue;
        }
        // Read before Kill, so the shield is charged what the fighter had on contact.
        const int amount = fighter->Amount();
        if (!fighter->Data().IsActive || fighter->Data().IsDied) {
            continue;
        }
        _fighterLifeService.Kill(*fighter, _building.Owner(), EFighterFXEffect::EXPLOSION);
        killedAny = true;
        // The remainder is dropped: a fighter of 5 meeting 2 points is destroyed whole and empties
        // the shield.
        AbsorbDamage(static_cast<float>(amount));
        // Later logics of the tick must not find it again.
        fighters.erase(fighters.begin() + static_cast<std::ptrdiff_t>(i));
        // Leaving the loop here spares the other marked fighters. Deactivate does nothing if
        // AbsorbDamage already brought the shield down.
        if (GetTotalShieldAmount() <= 0.0f) {
            Deactivate(false);
            break;
        }
    }
    // One jolt per pass, however many fighters fell.
    if (killedAny) {
        _mechanicView.ShakeContainers();
    }
}

}  // namespace brevok::Gameplays::BattleMechanics
