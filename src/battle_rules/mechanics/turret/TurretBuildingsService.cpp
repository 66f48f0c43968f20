/*
 * Runs the stage's turrets over one shared list of fighters. GameStarted sizes the list and the
 * scratch, Tick refills the list and hands it to each logic in turn, and CreateLogics makes those
 * logics from the stage's turret views. The logics keep references to the views, the buildings and
 * this service's scratch.
 */
#include "battle_rules/mechanics/turret/TurretBuildingsService.h"

#include "battle/fighters/FightersSpawner.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/common/MechanicCarriers.h"
#include "battle_rules/mechanics/turret/TurretBuildingView.h"

namespace brevok::Gameplays::BattleMechanics {

TurretBuildingsService::TurretBuildingsService(FightersSpawner& fightersSpawner,
                                               FighterLifeService& fighterLifeService,
                                               BattleMechanicViews& views)
    : _fightersSpawner(fightersSpawner), _fighterLifeService(fighterLifeService), _views(views) {}

void TurretBuildingsService::GameStarted() {
    const std::size_t capacity = FightersScratch::BattleCapacity(_fightersSpawner);
    _fighters.reserve(capacity);
    _scratch.Reserve(capacity);
    BaseBattleMechanic::GameStarted();
}

void TurretBuildingsService::Tick() {
    if (!IsGameStarted() || !IsActive() || _fightersSpawner.ActiveFightersCount() <= 0) {
        return;
    }
    _scratch.Collect(_fightersSpawner, _fighters);
    // The list shrinks as turrets pick: with 5 fighters and one pick by the first turret, the
    // second chooses among 4.
    for (const std::unique_ptr<TurretLogic>& turret : Logics()) {
        turret->CheckFighters(_fighters);
    }
}

std::vector<std::unique_ptr<TurretLogic>> TurretBuildingsService::CreateLogics(Stage& stage) {
    std::vector<std::unique_ptr<TurretLogic>> logics;
    if (!ContainsMechanic(stage)) {
        return logics;
    }
    std::vector<TurretBuildingView*> views;
    std::vector<Building*> buildings;
    MechanicCarriers::GetBuildingsWithMechanic(_views, stage, views, buildings);
    logics.reserve(views.size());
    // The two lists run in parallel: views[i] is the turret on buildings[i], so neither may be
    // sorted or filtered alone.
    for (std::size_t i = 0; i < views.size(); ++i) {
        logics.push_back(
            std::make_unique<TurretLogic>(*buildings[i], *views[i], _fighterLifeService, _scratch));
    }
    return logics;
}

bool TurretBuildingsService::ContainsMechanic(const Stage& stage) const {
    return MechanicCarriers::ContainsMechanic<TurretBuildingView>(_views, stage);
}

}  // namespace brevok::Gameplays::BattleMechanics
