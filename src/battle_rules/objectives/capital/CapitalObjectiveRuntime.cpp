/*
 * Follows the capitals from activation through capture to clean-up. Activation copies the level's
 * building list, picks and crowns the capitals, and only then subscribes to owner and shield
 * changes. A capture merely marks the owner eliminated and queues the fall; Tick later passes the
 * queue to Eliminate, which does the heavy work. The capital and elimination arrays share one
 * index, the numeric PlayerType value, and a fall updates both together.
 */
#include "battle_rules/objectives/capital/CapitalObjectiveRuntime.h"

#include <algorithm>
#include <string>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/BattleClock.h"
#include "battle/views/CapitalCrownView.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsService.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

std::size_t IndexOf(app::PlayerType owner) {
    return static_cast<std::size_t>(owner);
}

// Guards the array accesses below. The cast to an unsigned size would turn a negative value into a
// huge one, so one comparison rejects both ends. Neutral passes as index 0, so code that must
// leave it out tests for it separately.
bool IsOwner(app::PlayerType owner) {
    return IndexOf(owner) < CapitalObjectiveRuntime::OWNERS_COUNT;
}

std::string NameOf(app::PlayerType owner) {
    return std::string(app::PlayerTypeExtensions::Name(owner));
}

}  // namespace

CapitalObjectiveRuntime::CapitalObjectiveRuntime(
    ILevelController& levelController, BuildingsEventsBus& buildingsEventsBus,
    FightersSpawner& fightersSpawner, FightersWaveSpawner& fightersWaveSpawner,
    const BattleModifiers::BattleModifierService& battleModifierService,
    BattleMechanics::ShieldBuildingsService& shieldBuildingsService, const CapitalObjectiveConfig& config,
    BattleClock& battleClock, platform::TweenManager& tweens, const BuildingViewsRegistry* buildingViews)
    : BaseCombatObjectiveRuntime(ECombatObjectiveType::CAPITAL),
      _levelController(levelController),
      _buildingsEventsBus(buildingsEventsBus),
      _fightersSpawner(fightersSpawner),
      _fightersWaveSpawner(fightersWaveSpawner),
      _battleModifierService(battleModifierService),
      _shieldBuildingsService(shieldBuildingsService),
      _config(config),
      _battleClock(battleClock),
      _tweens(tweens),
      _buildingViews(buildingViews) {
    // One place per owner is enough for both lists: only capitals get crowns, and the elimination
    // flag lets an owner enter the queue once per activation. Clearing the vectors later keeps
    // this capacity.
    _capitalCrownViews.reserve(OWNERS_COUNT);
    _pendingEliminations.reserve(OWNERS_COUNT);
    ResetState();
}

// Defined here because the header only forward-declares CapitalCrownView, and unique_ptr needs the
// complete type to delete it.
CapitalObjectiveRuntime::~CapitalObjectiveRuntime() = default;

void CapitalObjectiveRuntime::Tick() {
    if (IsActive()) {
        ProcessPendingEliminations(true);
    }
}

// The flag outlives the clean-up; only ResetState clears it, at the next activation or at
// deactivation.
bool CapitalObjectiveRuntime::IsEliminated(app::PlayerType owner) const {
    return IsOwner(owner) && _eliminatedOwners[IndexOf(owner)];
}

bool CapitalObjectiveRuntime::IsCapital(app::PlayerType owner, const Building* building) const {
    // Without the null test, a null building would match the empty entry of an owner that has no
    // capital.
    return building != nullptr && IsOwner(owner) && _capitalBuildings[IndexOf(owner)] == building;
}

bool CapitalObjectiveRuntime::HasCapital(app::PlayerType owner) const {
    return CapitalOf(owner) != nullptr;
}

Building* CapitalObjectiveRuntime::CapitalOf(app::PlayerType owner) const {
    return IsOwner(owner) ? _capitalBuildings[IndexOf(owner)] : nullptr;
}

app::PlayerType CapitalObjectiveRuntime::GetCapitalOwner(const Building& building) const {
    // Starts past Neutral's entry, which AssignCapitals leaves empty, so that Neutral can serve as
    // the answer for no owner.
    for (std::size_t owner = IndexOf(app::PlayerType::Player); owner < OWNERS_COUNT; ++owner) {
        if (_capitalBuildings[owner] == &building) {
            return static_cast<app::PlayerType>(owner);
        }
    }
    return app::PlayerType::Neutral;
}

// A fallen capital has already lost its entry, so from the capture on it is nobody's enemy
// capital, even while its clean-up is pending.
bool CapitalObjectiveRuntime::IsEnemyCapital(app::PlayerType owner, const Building& building) const {
    const app::PlayerType capitalOwner = GetCapitalOwner(building);
    return capitalOwner != app::PlayerType::Neutral && capitalOwner != owner;
}

const CapitalCrownView* CapitalObjectiveRuntime::CrownOf(const Building& building) const {
    for (const Crown& crown : _capitalCrownViews) {
        if (crown.TheBuilding == &building) {
            return crown.View.get();
        }
    }
    return nullptr;
}

void CapitalObjectiveRuntime::OnActivate() {
    _buildings.clear();
    if (LevelInfo* level = _levelController.CurrentLevel()) {
        const auto buildings = level->CurrentBuildings();
        // Only the pointers are copied, so the buildings must stay alive until deactivation;
        // Eliminate walks this list. With no current level it stays empty and no capitals are
        // assigned.
        _buildings.assign(buildings.begin(), buildings.end());
    }
    // Read once and kept for the battle; it must be set before ShowCrown poses the crowns.
    _isIronDefenceActiveForBattle =
        _battleModifierService.CurrentModifierType() == BattleModifiers::EBattleModifierType::IRON_DEFENCE;
    ResetState();
    _pendingEliminations.clear();
    AssignCapitals();
    std::string capitals;
    for (std::size_t owner = 0; owner < OWNERS_COUNT; ++owner) {
        if (Building* capital = _capitalBuildings[owner]) {
            ShowCrown(*capital);
            capitals += (capitals.empty() ? "" : ", ") + NameOf(static_cast<app::PlayerType>(owner)) + " '" +
                        capital->Settings().Name + "'";
        }
    }
    // Subscribed last, so the handlers find capitals and crowns already in place.
    _subscriptions.Add(_buildingsEventsBus.BuildingOwnerChanged,
                       [this](Building& building, app::PlayerType newOwner, app::PlayerType oldOwner) {
                           OnBuildingOwnerChanged(building, newOwner, oldOwner);
                       });
    _subscriptions.Add(
        _shieldBuildingsService.ShieldActiveStateChanged,
        [this](Building& building, bool isActive) { OnShieldActiveStateChanged(building, isActive); });
    platform::Log::Info("CapitalObjectiveRuntime", "OnActivate",
                        "capitals: " + (capitals.empty() ? std::string("none") : capitals) +
                            (_isIronDefenceActiveForBattle ? " (iron defence)" : ""));
}

void CapitalObjectiveRuntime::OnDeactivate() {
    // Goes first, so that owner changes caused by the clean-up below no longer reach this object.
    _subscriptions.Clear();
    // Takes the falls of the current step too, since Tick does nothing once inactive. It must run
    // before _buildings is cleared, or there would be nothing to neutralize.
    ProcessPendingEliminations(false);
    for (Crown& crown : _capitalCrownViews) {
        crown.View->Detach();
    }
    _capitalCrownViews.clear();
    _pendingEliminations.clear();
    _buildings.clear();
    _isIronDefenceActiveForBattle = false;
    ResetState();
}

void CapitalObjectiveRuntime::ResetState() {
    _capitalBuildings.fill(nullptr);
    _eliminatedOwners.fill(false);
}

// The level's order decides: if the buildings belong to owners 1, 2, 1, the first two become
// capitals and the third stays ordinary. An owner without a building at activation gets no
// capital, so it cannot be eliminated here later.
void CapitalObjectiveRuntime::AssignCapitals() {
    for (Building* building : _buildings) {
        const app::PlayerType owner = building->Owner();
        if (owner != app::PlayerType::Neutral && IsOwner(owner) &&
            _capitalBuildings[IndexOf(owner)] == nullptr) {
            _capitalBuildings[IndexOf(owner)] = building;
        }
    }
}

void CapitalObjectiveRuntime::ShowCrown(Building& building) {
    CapitalCrownView* crown = nullptr;
    for (Crown& made : _capitalCrownViews) {
        if (made.TheBuilding == &building) {
            crown = made.View.get();
        }
    }
    if (crown == nullptr) {
        const CapitalCrownSettings& settings = _config.CapitalCrownTemplate();
        auto made =
            std::make_unique<CapitalCrownView>(_tweens, settings.DefaultLocalPosition, _buildingViews);
        made->ShieldLocalOffset = settings.ShieldLocalOffset;
        made->IronDefenceLocalOffset = settings.IronDefenceLocalOffset;
        made->MoveDuration = settings.MoveDuration;
        made->SetScale(building.LossyScale());
        crown = made.get();
        _capitalCrownViews.push_back({&building, std::move(made)});
    }
    crown->Attach(building);
    crown->SetIronDefenceState(_isIronDefenceActiveForBattle, true);
    // The shield subscription is made after the crowns, so a shield that is already up has to be
    // asked for here.
    crown->SetShieldState(_shieldBuildingsService.HasActiveShield(building), true);
    crown->SetVisible(true);
}

// A building without a crown is accepted, which lets Eliminate call this again after the capture
// has removed the crown.
void CapitalObjectiveRuntime::RemoveCrown(const Building& building) {
    const auto found =
        std::find_if(_capitalCrownViews.begin(), _capitalCrownViews.end(),
                     [&building](const Crown& crown) { return crown.TheBuilding == &building; });
    if (found != _capitalCrownViews.end()) {
        found->View->Detach();
        _capitalCrownViews.erase(found);
    }
}

void CapitalObjectiveRuntime::OnBuildingOwnerChanged(Building& building, app::PlayerType newOwner,
                                                     app::PlayerType oldOwner) {
    // Passes over neutral buildings being taken, owners already eliminated and the loss of
    // ordinary buildings.
    if (oldOwner == app::PlayerType::Neutral || IsEliminated(oldOwner) || !IsCapital(oldOwner, &building)) {
        return;
    }
    _capitalBuildings[IndexOf(oldOwner)] = nullptr;
    RemoveCrown(building);
    _eliminatedOwners[IndexOf(oldOwner)] = true;
    // Only queued, so the owner's other buildings are not touched while this capture is still
    // being announced. The step is recorded to hold the clean-up back.
    _pendingEliminations.push_back({oldOwner, &building, _battleClock.Steps()});
    platform::Log::Info("CapitalObjectiveRuntime", "OnBuildingOwnerChanged",
                        "the capital '" + building.Settings().Name + "' of " + NameOf(oldOwner) +
                            " fell to " + NameOf(newOwner) + " at step " + std::to_string(_battleClock.Steps()) +
                            "; " + NameOf(oldOwner) + " is eliminated");
}

void CapitalObjectiveRuntime::OnShieldActiveStateChanged(Building& building, bool isActive) {
    for (Crown& crown : _capitalCrownViews) {
        if (crown.TheBuilding == &building) {
            crown.View->SetShieldState(isActive, false);
        }
    }
}

void CapitalObjectiveRuntime::ProcessPendingEliminations(bool onlyEarlierSteps) {
    // They fell in step order, so those due are the first ones.
    std::size_t due = 0;
    // A fall at step 41 stays queued while Steps() is 41 and becomes due at 42. Entries are
    // appended as the steps advance, so the count can stop at the first one not due.
    while (due < _pendingEliminations.size() &&
           (!onlyEarlierSteps || _pendingEliminations[due].FallenAtStep < _battleClock.Steps())) {
        ++due;
    }
    // Eliminate gets a reference into the queue, so the queue must not grow meanwhile. An owner
    // change from neutralizing has an eliminated old owner, and the handler returns before it adds
    // anything.
    for (std::size_t i = 0; i < due; ++i) {
        Eliminate(_pendingEliminations[i]);
    }
    _pendingEliminations.erase(_pendingEliminations.begin(),
                               _pendingEliminations.begin() + static_cast<std::ptrdiff_t>(due));
}

void CapitalObjectiveRuntime::Eliminate(const PendingElimination& elimination) {
    RemoveCrown(*elimination.CapitalBuilding);
    _fightersWaveSpawner.StopSending(*elimination.CapitalBuilding);
    int neutralized = 0;
    // Ownership is read now, not at the fall: a building lost to a rival in between is left alone,
    // and one gained in between turns neutral.
    for (Building* building : _buildings) {
        if (building->Owner() == elimination.Owner) {
            _fightersWaveSpawner.StopSending(*building);
            building->Neutralize();
            ++neutralized;
        }
    }
    _fightersSpawner.DespawnFighters(elimination.Owner);
    platform::Log::Info("CapitalObjectiveRuntime", "Eliminate",
                        NameOf(elimination.Owner) + " cleaned up at step " + std::to_string(_battleClock.Steps()) +
                            ": " + std::to_string(neutralized) + " building(s) made neutral, its fighters gone");
}

}  // namespace brevok::Gameplays::CombatObjectives
