#include "battle/areas/BuildingAreaFightersDetector.h"

#include <algorithm>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"

namespace brevok::Gameplays {

namespace {
// Room for the fighters one area can hold at once, so a stream of arrivals does not allocate.
constexpr std::size_t ReservedFighters = 64;
}  // namespace

BuildingAreaFightersDetector::BuildingAreaFightersDetector(Building& building,
                                                           BuildingsEventsBus& buildingsEvents,
                                                           platform::PhysicsWorld& world,
                                                           std::uint64_t userData)
    : _building(building), _buildingsEvents(buildingsEvents), _world(world) {
    platform::ColliderSettings settings;
    settings.pose.position = building.Position2D();
    settings.pose.scale = {building.LossyScale(), building.LossyScale()};
    settings.layer = AreaLayer;
    settings.mask = 1 << FighterLayer;
    settings.isTrigger = true;
    settings.reactsToTag = world.InternTag(FighterTag);
    settings.userData = userData;
    settings.enabled = building.IsActive();
    _areaTrigger = world.AddCircle(building.Settings().ColliderRadius, {0.0f, 0.0f}, settings);
    _detectedFighters.reserve(ReservedFighters);
    _clearedSubscriptions.reserve(ReservedFighters);
    _activeSubscription = building.ActiveStateChanged.Subscribe([this](Building&, bool isActive) {
        _world.SetEnabled(_areaTrigger, isActive);
        if (!isActive) {
            Clear();
        }
    });
}

BuildingAreaFightersDetector::~BuildingAreaFightersDetector() {
    _building.ActiveStateChanged.Unsubscribe(_activeSubscription);
    for (std::size_t i = 0; i < _detectedFighters.size(); ++i) {
        _detectedFighters[i]->Cleared.Unsubscribe(_clearedSubscriptions[i]);
    }
    _world.Remove(_areaTrigger);
}

void BuildingAreaFightersDetector::OnFighterEnter(Fighter& fighter) {
    if (std::find(_detectedFighters.begin(), _detectedFighters.end(), &fighter) != _detectedFighters.end()) {
        return;
    }
    _detectedFighters.push_back(&fighter);
    _clearedSubscriptions.push_back(
        fighter.Cleared.Subscribe([this, &fighter](IImpactable&) { OnFighterExit(fighter); }));
    _buildingsEvents.InvokeBuildingAreaInvaded(_building, fighter);
}

void BuildingAreaFightersDetector::OnFighterExit(Fighter& fighter) {
    auto it = std::find(_detectedFighters.begin(), _detectedFighters.end(), &fighter);
    if (it == _detectedFighters.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(it - _detectedFighters.begin());
    fighter.Cleared.Unsubscribe(_clearedSubscriptions[index]);
    _detectedFighters.erase(it);
    _clearedSubscriptions.erase(_clearedSubscriptions.begin() + static_cast<std::ptrdiff_t>(index));
    _buildingsEvents.InvokeBuildingAreaLeave(_building, fighter);
}

void BuildingAreaFightersDetector::Clear() {
    // Taken out first: a leave listener may send the fighter back in.
    while (!_detectedFighters.empty()) {
        Fighter* fighter = _detectedFighters.back();
        fighter->Cleared.Unsubscribe(_clearedSubscriptions.back());
        _detectedFighters.pop_back();
        _clearedSubscriptions.pop_back();
        _buildingsEvents.InvokeBuildingAreaLeave(_building, *fighter);
    }
}

}  // namespace brevok::Gameplays
