/*
 * Finds the stage's buildings that carry a propaganda view and pairs each with a logic of its own.
 * The logics keep references to the building and the view, so both must outlive them.
 */
#include "battle_rules/mechanics/propaganda/PropagandaBuildingsService.h"

#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/common/MechanicCarriers.h"
#include "battle_rules/mechanics/propaganda/PropagandaBuildingView.h"

namespace brevok::Gameplays::BattleMechanics {

PropagandaBuildingsService::PropagandaBuildingsService(StatsController& statsController,
                                                       ISkinsManager* skinsManager, BattleMechanicViews& views)
    : _statsController(statsController), _skinsManager(skinsManager), _views(views) {}

bool PropagandaBuildingsService::ContainsMechanic(const Stage& stage) const {
    return MechanicCarriers::ContainsMechanic<PropagandaBuildingView>(_views, stage);
}

std::vector<std::unique_ptr<PropagandaLogic>> PropagandaBuildingsService::CreateLogics(Stage& stage) {
    std::vector<std::unique_ptr<PropagandaLogic>> logics;
    if (!ContainsMechanic(stage)) {
        return logics;
    }
    // Fills two parallel lists: the view at an index belongs to the building at the same index,
    // which the loop below relies on.
    MechanicCarriers::GetBuildingsWithMechanic<PropagandaBuildingView>(_views, stage, _carrierViews, _carriers);
    logics.reserve(_carriers.size());
    for (std::size_t i = 0; i < _carriers.size(); ++i) {
        logics.push_back(
            std::make_unique<PropagandaLogic>(*_carriers[i], *_carrierViews[i], _statsController, _skinsManager));
    }
    // The lists are members only to reuse their memory, and clearing them leaves no pointers into
    // this stage behind.
    _carrierViews.clear();
    _carriers.clear();
    return logics;
}

}  // namespace brevok::Gameplays::BattleMechanics
