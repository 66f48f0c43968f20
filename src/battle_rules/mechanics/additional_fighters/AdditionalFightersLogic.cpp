/*
 * Pays out a building's bonus when it passes from Neutral to an owner. Initialize subscribes and
 * arms the bonus, _isActive decides whether OnOwnerChanged pays, and Dispose undoes both.
 */
#include "battle_rules/mechanics/additional_fighters/AdditionalFightersLogic.h"

#include "battle/buildings/Building.h"
#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingView.h"

namespace brevok::Gameplays::BattleMechanics {

AdditionalFightersLogic::AdditionalFightersLogic(Building& building, AdditionalFightersBuildingView& view)
    : _building(building), _mechanicView(view) {}

void AdditionalFightersLogic::Initialize() {
    // Keeps a repeated Initialize from subscribing twice and losing the first subscription's id.
    if (!_isSubscribed) {
        _isSubscribed = true;
        _ownerChanged = _building.OwnerChanged.Subscribe(
            [this](Building&, app::PlayerType newOwner, app::PlayerType) { OnOwnerChanged(newOwner); });
    }
    if (_building.Owner() == app::PlayerType::Neutral) {
        Activate();
    }
}

void AdditionalFightersLogic::Dispose() {
    if (_isSubscribed) {
        _isSubscribed = false;
        _building.OwnerChanged.Unsubscribe(_ownerChanged);
    }
    _isActive = false;
}

void AdditionalFightersLogic::GameStarted() { _mechanicView.PlayShowAnimation(); }

void AdditionalFightersLogic::Activate() {
    // Arming again while still armed first hides the badge and drops its pending show.
    if (_isActive) {
        _mechanicView.Deactivate(false);
    }
    _isActive = true;
    _mechanicView.Activate();
}

void AdditionalFightersLogic::OnOwnerChanged(app::PlayerType newOwner) {
    // With a bonus of 10, the first capture adds 10 and clears the flag; a later capture from that
    // owner stops here.
    if (newOwner == app::PlayerType::Neutral || !_isActive) {
        return;
    }
    // What a capped population leaves out is not handed on.
    _building.GetPopulation().Add(_mechanicView.AdditionalFightersConfig().FightersAmount);
    _isActive = false;
    _mechanicView.Deactivate(false);
}

}  // namespace brevok::Gameplays::BattleMechanics
