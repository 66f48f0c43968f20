/*
 * Connects the bonus rule to the buildings of a stage. On level load the base class does its
 * set-up first, then the views in the other stages are switched off. CreateLogics looks up which
 * buildings of a stage carry a bonus view and gives each of them its own logic.
 */
#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingService.h"

#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingView.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/common/MechanicCarriers.h"

namespace brevok::Gameplays::BattleMechanics {

AdditionalFightersBuildingService::AdditionalFightersBuildingService(BattleMechanicViews& views) : _views(views) {}

void AdditionalFightersBuildingService::LevelLoaded(const std::string& levelId, LevelInfo& levelInfo) {
    BaseBattleMechanic::LevelLoaded(levelId, levelInfo);
    HideInactiveZones(levelInfo);
}

void AdditionalFightersBuildingService::HideInactiveZones(const LevelInfo& levelInfo) {
    for (int i = 0; i < levelInfo.StagesCount(); ++i) {
        if (i == levelInfo.CurrentStageIndex()) {
            continue;
        }
        for (Building* building : levelInfo.GetStage(i).Buildings()) {
            // Find gives null for a building without a bonus view, and such buildings are passed
            // over.
            if (AdditionalFightersBuildingView* view = _views.Find<AdditionalFightersBuildingView>(*building)) {
                view->SetActive(false);
            }
        }
    }
}

bool AdditionalFightersBuildingService::ContainsMechanic(const Stage& stage) const {
    return MechanicCarriers::ContainsMechanic<AdditionalFightersBuildingView>(_views, stage);
}

std::vector<std::unique_ptr<AdditionalFightersLogic>> AdditionalFightersBuildingService::CreateLogics(
    Stage& stage) {
    std::vector<std::unique_ptr<AdditionalFightersLogic>> logics;
    if (!ContainsMechanic(stage)) {
        return logics;
    }
    // The two lists are filled in parallel: entry i of _carrierViews belongs to the building at
    // entry i of _carriers, which the loop below relies on.
    MechanicCarriers::GetBuildingsWithMechanic<AdditionalFightersBuildingView>(_views, stage, _carrierViews,
                                                                               _carriers);
    logics.reserve(_carriers.size());
    for (std::size_t i = 0; i < _carriers.size(); ++i) {
        logics.push_back(std::make_unique<AdditionalFightersLogic>(*_carriers[i], *_carrierViews[i]));
    }
    // Members used as scratch space: clearing drops the pointers, so none outlasts its stage here,
    // but keeps the capacity for the next call.
    _carrierViews.clear();
    _carriers.clear();
    return logics;
}

}  // namespace brevok::Gameplays::BattleMechanics
