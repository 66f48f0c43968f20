// One propaganda building's rule. While the building has an owner other than Neutral (and, unless its
// config lets it work at 0, a population above 0) every linked building of that same owner produces
// faster or slower: a target impact multiplies its Spawn stat by 1 + percentage / 100. A linked
// building gains the impact when the propaganda's owner captures it and loses it when it goes to
// another owner; the propaganda's own capture, or its population running out, moves every impact at
// once. Battle start and stop change nothing. Main thread only.
#pragma once

#include <utility>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/stats/StatImpact.h"
#include "battle/stats/StatImpactHandle.h"
#include "battle_rules/mechanics/common/IBattleMechanicLogic.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {
class Building;
class ISkinsManager;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class PropagandaBuildingView;

class PropagandaLogic final : public IBattleMechanicLogic {
public:
    // The building, its view and the services outlive the logic; without a skins manager the lines
    // keep their colour.
    PropagandaLogic(Building& building, PropagandaBuildingView& view, StatsController& statsController,
                    ISkinsManager* skinsManager);
    PropagandaLogic(const PropagandaLogic&) = delete;
    PropagandaLogic& operator=(const PropagandaLogic&) = delete;

    // Follows the buildings, makes the lines in the owner's colour and starts working when it may.
    void Initialize() override;
    // Lets go of the buildings, takes every impact back and drops the lines.
    void Dispose() override;
    void GameStarted() override {}
    void GameStopped() override {}

    // The propaganda works.
    [[nodiscard]] bool IsActive() const { return _isActive; }
    // The impact every linked building of the owner receives.
    [[nodiscard]] const StatImpact& Impact() const { return _propagandaImpact; }
    // The linked buildings that receive the impact, in the order they got it.
    [[nodiscard]] const std::vector<Building*>& ActiveBuildingsImpacts() const { return _activeBuildingsImpacts; }

private:
    [[nodiscard]] bool CanWork() const;
    void Activate();
    void Deactivate();
    void Recheck();
    void AddImpact(Building& building);
    void RemoveImpact(Building& building);
    void ColorLines(app::PlayerType owner);
    void OnOwnerChanged(app::PlayerType newOwner);
    void OnLinkedOwnerChanged(Building& building, app::PlayerType newOwner);
    [[nodiscard]] bool IsConnected(const Building& building) const;
    [[nodiscard]] bool HasActiveImpact(const Building& building) const;

    Building& _building;
    PropagandaBuildingView& _mechanicView;
    StatImpact _propagandaImpact;
    StatsController& _statsController;
    ISkinsManager* _skinsManager = nullptr;
    const std::vector<Building*>& _connectedBuildings;
    std::vector<Building*> _activeBuildingsImpacts;
    std::vector<std::pair<const Building*, StatImpactHandle>> _impactHandles;
    bool _isActive = false;
    bool _isSubscribed = false;
    platform::SubscriptionId _ownerChanged = 0;
    platform::SubscriptionId _populationUpdated = 0;
    std::vector<platform::SubscriptionId> _linkedOwnerChanged;
};

}  // namespace brevok::Gameplays::BattleMechanics
