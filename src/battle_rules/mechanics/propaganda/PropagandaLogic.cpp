/*
 * Reacts to owner and population events by applying or withdrawing one stat impact on the linked
 * buildings. Changes to the propaganda building itself go through Recheck, which compares the
 * active flag with CanWork, while a linked building's change of owner touches only that building.
 * The list of affected buildings, the impact handles and the lit lines describe the same set and
 * must change together. Initialize subscribes and Dispose undoes it, so the buildings' events must
 * not fire into a destroyed logic.
 */
#include "battle_rules/mechanics/propaganda/PropagandaLogic.h"

#include <algorithm>

#include "app/types/EUpgradeType.h"
#include "battle/buildings/Building.h"
#include "battle/stats/ColorPalette.h"
#include "battle/stats/EOperationType.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/stats/StatsController.h"
#include "battle_rules/mechanics/propaganda/PropagandaBuildingView.h"

namespace brevok::Gameplays::BattleMechanics {

// The percentage becomes a factor: 25 gives 1.25 and -20 gives 0.8. The linked buildings are the
// view's own list held by reference, not a copy.
PropagandaLogic::PropagandaLogic(Building& building, PropagandaBuildingView& view, StatsController& statsController,
                                 ISkinsManager* skinsManager)
    : _building(building),
      _mechanicView(view),
      _propagandaImpact{app::EUpgradeType::Spawn, EOperationType::MULTIPLY_CUMULATIVE,
                        1.0f + view.PropagandaConfig().ImpactPercentage / 100.0f},
      _statsController(statsController),
      _skinsManager(skinsManager),
      _connectedBuildings(view.ConnectedBuildings()) {
    // Owner and population events toggle the impacts during the battle: no growing then.
    _activeBuildingsImpacts.reserve(_connectedBuildings.size());
    _impactHandles.reserve(_connectedBuildings.size());
    _linkedOwnerChanged.reserve(_connectedBuildings.size());
}

void PropagandaLogic::Initialize() {
    // A repeated Initialize must not subscribe twice, or Dispose would release only the latest
    // ids.
    if (!_isSubscribed) {
        _isSubscribed = true;
        _ownerChanged = _building.OwnerChanged.Subscribe(
            [this](Building&, app::PlayerType newOwner, app::PlayerType) { OnOwnerChanged(newOwner); });
        _populationUpdated = _building.GetPopulation().PopulationUpdated.Subscribe([this](int) { Recheck(); });
        for (Building* linked : _connectedBuildings) {
            // Ids are stored in the order of the linked buildings, and Dispose matches them by
            // index.
            _linkedOwnerChanged.push_back(linked->OwnerChanged.Subscribe(
                [this](Building& building, app::PlayerType newOwner, app::PlayerType) {
                    OnLinkedOwnerChanged(building, newOwner);
                }));
        }
    }
    _mechanicView.Initialize();
    _mechanicView.Deactivate();
    ColorLines(_building.Owner());
    // No event announces the state the stage starts in, so it is checked once here.
    if (CanWork()) {
        Activate();
    }
}

void PropagandaLogic::Dispose() {
    if (_isSubscribed) {
        _isSubscribed = false;
        _building.OwnerChanged.Unsubscribe(_ownerChanged);
        _building.GetPopulation().PopulationUpdated.Unsubscribe(_populationUpdated);
        for (std::size_t i = 0; i < _linkedOwnerChanged.size(); ++i) {
            _connectedBuildings[i]->OwnerChanged.Unsubscribe(_linkedOwnerChanged[i]);
        }
        _linkedOwnerChanged.clear();
    }
    // Comes before the view drops its lines and after unsubscribing, so that no event can switch
    // the propaganda on again.
    Deactivate();
    _mechanicView.Dispose();
}

bool PropagandaLogic::CanWork() const {
    return _building.Owner() != app::PlayerType::Neutral &&
           (_mechanicView.PropagandaConfig().WorkWhenPopulationIsZero || _building.CurrentPopulation() > 0);
}

void PropagandaLogic::Activate() {
    // Starting over withdraws the old impacts first, so the set is rebuilt from the current
    // owners.
    if (_isActive) {
        Deactivate();
    }
    for (Building* linked : _connectedBuildings) {
        if (linked->Owner() == _building.Owner()) {
            AddImpact(*linked);
        }
    }
    _isActive = true;
    _mechanicView.Activate();
}

void PropagandaLogic::Deactivate() {
    if (!_isActive) {
        return;
    }
    // RemoveImpact leaves this list alone, which keeps the loop valid; the list is emptied
    // afterwards.
    for (Building* linked : _activeBuildingsImpacts) {
        RemoveImpact(*linked);
    }
    _activeBuildingsImpacts.clear();
    _isActive = false;
    _mechanicView.Deactivate();
}

// Runs on each population update and acts only when the answer changes. Unless the config allows
// working at zero, a drop from 5 to 0 switches off, a rise from 0 to 1 switches on, and 5 to 4
// does nothing.
void PropagandaLogic::Recheck() {
    if (_isActive && !CanWork()) {
        Deactivate();
    }
    if (!_isActive && CanWork()) {
        Activate();
    }
}

void PropagandaLogic::AddImpact(Building& building) {
    // One handle per building, so the factor cannot be applied twice by the same propaganda.
    const bool hasHandle = std::any_of(_impactHandles.begin(), _impactHandles.end(),
                                       [&building](const auto& entry) { return entry.first == &building; });
    if (hasHandle) {
        return;
    }
    _impactHandles.emplace_back(&building, _statsController.ApplyTargetImpact(building, _propagandaImpact));
    _activeBuildingsImpacts.push_back(&building);
    _mechanicView.SetConnectionActiveState(building, true);
}

void PropagandaLogic::RemoveImpact(Building& building) {
    const auto found = std::find_if(_impactHandles.begin(), _impactHandles.end(),
                                    [&building](const auto& entry) { return entry.first == &building; });
    if (found != _impactHandles.end()) {
        // A building that changed owner has dropped the impact already; the stale handle is silent.
        found->second.Dispose();
        _impactHandles.erase(found);
    }
    _mechanicView.SetConnectionActiveState(building, false);
}

void PropagandaLogic::ColorLines(app::PlayerType owner) {
    if (_skinsManager) {
        _mechanicView.SetColorPalette(_skinsManager->GetColorDataByPlayer(owner).ColorPalette);
    }
}

void PropagandaLogic::OnOwnerChanged(app::PlayerType newOwner) {
    // Recheck alone would not do: when one player takes the building from another, it is active
    // and may still work, so the former owner's buildings would keep the impact. Switching off
    // first makes Activate choose the linked buildings by the new owner. A change to Neutral
    // simply stays off.
    Deactivate();
    Recheck();
    ColorLines(newOwner);
}

void PropagandaLogic::OnLinkedOwnerChanged(Building& building, app::PlayerType newOwner) {
    // Nothing to track while idle, since Activate reads the linked owners afresh.
    if (!_isActive) {
        return;
    }
    if (newOwner == _building.Owner()) {
        if (IsConnected(building) && !HasActiveImpact(building) && building.Owner() == _building.Owner()) {
            AddImpact(building);
        }
        return;
    }
    // A linked building that passes between two other owners is not in the list, so nothing
    // happens.
    const auto found = std::find(_activeBuildingsImpacts.begin(), _activeBuildingsImpacts.end(), &building);
    if (found != _activeBuildingsImpacts.end()) {
        // Erased here because RemoveImpact handles only the handle and the line.
        _activeBuildingsImpacts.erase(found);
        RemoveImpact(building);
    }
}

bool PropagandaLogic::IsConnected(const Building& building) const {
    return std::find(_connectedBuildings.begin(), _connectedBuildings.end(), &building) != _connectedBuildings.end();
}

bool PropagandaLogic::HasActiveImpact(const Building& building) const {
    return std::find(_activeBuildingsImpacts.begin(), _activeBuildingsImpacts.end(), &building) !=
           _activeBuildingsImpacts.end();
}

}  // namespace brevok::Gameplays::BattleMechanics
