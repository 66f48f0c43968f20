/*
 * Picks one kind of speed zone out of the stage templates and, on each running tick, feeds the
 * fighters in play to the logic of every picked zone. The derived class decides the kind through
 * IsCurrentMechanicZone; detection, creation and hiding all go through IsZoneOfKind, so they agree
 * on the same set. The fighter list and scratch columns are shared by the logics, which run one
 * after another.
 */
#include "battle_rules/mechanics/speed_zones/BaseMovementSpeedZonesService.h"

#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/speed_zones/MovementSpeedZoneView.h"

namespace brevok::Gameplays::BattleMechanics {

BaseMovementSpeedZonesService::BaseMovementSpeedZonesService(FightersSpawner& fightersSpawner,
                                                             StatsController& statsController,
                                                             BattleMechanicViews& views)
    : _fightersSpawner(fightersSpawner), _statsController(statsController), _views(views) {}

BaseMovementSpeedZonesService::~BaseMovementSpeedZonesService() = default;

void BaseMovementSpeedZonesService::Tick() {
    if (!IsGameStarted() || !IsActive() || _fightersSpawner.ActiveFightersCount() <= 0) {
        return;
    }
    // Collected once for all zones. Each logic overwrites the scratch's collisions and finishes
    // reading them before the next one starts, so one scratch is enough.
    _scratch.Collect(_fightersSpawner, _fighters);
    for (const std::unique_ptr<MovementSpeedZoneLogic>& logic : Logics()) {
        logic->CheckFighters(_fighters, _scratch);
    }
}

void BaseMovementSpeedZonesService::LevelLoaded(const std::string& levelId, LevelInfo& levelInfo) {
    BaseBattleMechanic::LevelLoaded(levelId, levelInfo);
    HideInactiveZones(levelInfo);
}

void BaseMovementSpeedZonesService::GameStarted() {
    const std::size_t capacity = FightersScratch::BattleCapacity(_fightersSpawner);
    _fighters.reserve(capacity);
    _scratch.Reserve(capacity);
    for (const std::unique_ptr<MovementSpeedZoneLogic>& logic : Logics()) {
        // Logics index their tables by pool slot, so they need room for the whole pool, not just
        // for the fighters now alive.
        logic->Reserve(capacity);
    }
    BaseBattleMechanic::GameStarted();
}

// The active flag is not the visual state: a zone hidden on another stage still passes here, so
// ContainsMechanic keeps reporting it for that stage.
bool BaseMovementSpeedZonesService::IsZoneOfKind(const MovementSpeedZoneView& view) const {
    return view.IsActive() && IsCurrentMechanicZone(view);
}

bool BaseMovementSpeedZonesService::ContainsMechanic(const Stage& stage) const {
    for (const std::unique_ptr<MovementSpeedZoneView>& zone : _views.Zones(stage)) {
        if (IsZoneOfKind(*zone)) {
            return true;
        }
    }
    return false;
}

std::vector<std::unique_ptr<MovementSpeedZoneLogic>> BaseMovementSpeedZonesService::CreateLogics(Stage& stage) {
    std::vector<std::unique_ptr<MovementSpeedZoneLogic>> logics;
    for (const std::unique_ptr<MovementSpeedZoneView>& zone : _views.Zones(stage)) {
        if (IsZoneOfKind(*zone)) {
            // The logic keeps a reference to the view, so the view has to outlive it.
            logics.push_back(std::make_unique<MovementSpeedZoneLogic>(*zone, _statsController));
        }
    }
    return logics;
}

void BaseMovementSpeedZonesService::HideInactiveZones(LevelInfo& levelInfo) {
    for (int i = 0; i < levelInfo.StagesCount(); ++i) {
        // The current stage is skipped rather than switched on; its zones keep the visual state
        // they have.
        if (i == levelInfo.CurrentStageIndex()) {
            continue;
        }
        for (const std::unique_ptr<MovementSpeedZoneView>& zone : _views.Zones(levelInfo.GetStage(i))) {
            if (IsZoneOfKind(*zone)) {
                zone->SetVisualState(false);
            }
        }
    }
}

}  // namespace brevok::Gameplays::BattleMechanics
