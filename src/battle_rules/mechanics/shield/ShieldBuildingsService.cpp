/*
 * Runs the shields of a stage through one logic per building. Each tick gathers the fighters once
 * and passes the same list through the logics in turn; each may shorten it, so a destroyed fighter
 * is gone for those that follow. Damage and shield queries find their logic by building, and a
 * building without one counts as unshielded: damage passes unchanged and the total is 0. Changes
 * of a shield's state leave through ShieldActiveStateChanged.
 */
#include "battle_rules/mechanics/shield/ShieldBuildingsService.h"

#include <stdexcept>

#include "battle/buildings/Building.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/common/MechanicCarriers.h"
#include "battle_rules/mechanics/shield/ShieldBuildingView.h"

namespace brevok::Gameplays::BattleMechanics {

ShieldBuildingsService::ShieldBuildingsService(FightersSpawner& fightersSpawner,
                                               FighterLifeService& fighterLifeService,
                                               BattleMechanicViews& views)
    : _fightersSpawner(fightersSpawner), _fighterLifeService(fighterLifeService), _views(views) {}

void ShieldBuildingsService::LevelLoaded(const std::string& levelId, LevelInfo& levelInfo) {
    BaseBattleMechanic::LevelLoaded(levelId, levelInfo);
    HideInactiveZones(levelInfo);
}

void ShieldBuildingsService::GameStarted() {
    // Room is made before the ticks begin, so that filling the lists during battle need not
    // allocate up to this capacity.
    const std::size_t capacity = FightersScratch::BattleCapacity(_fightersSpawner);
    _fighters.reserve(capacity);
    _scratch.Reserve(capacity);
    BaseBattleMechanic::GameStarted();
}

void ShieldBuildingsService::Tick() {
    // Without active fighters nothing can collide, so the gathering is skipped too.
    if (!IsGameStarted() || !IsActive() || _fightersSpawner.ActiveFightersCount() <= 0) {
        return;
    }
    _scratch.Collect(_fightersSpawner, _fighters);
    for (const std::unique_ptr<ShieldBuildingLogic>& logic : Logics()) {
        // A logic that removes fighters marks the scratch data invalid, and the next active one
        // fills it again from the shortened list.
        logic->CheckFighters(_fighters, _scratch);
    }
}

// Returns the damage that gets through: 8 against 5 points gives 3. The attacker plays no part, so
// the shield absorbs damage whoever deals it.
float ShieldBuildingsService::ModifyDamage(Gameplays::Building& building, app::PlayerType /*attacker*/,
                                           float damage) {
    if (damage <= 0.0f) {
        return 0.0f;
    }
    ShieldBuildingLogic* logic = nullptr;
    return TryGetLogicByBuilding(building, logic) ? logic->AbsorbDamage(damage) : damage;
}

void ShieldBuildingsService::RefillAbilityShield(const Gameplays::Building& building, int amount) {
    ShieldBuildingLogic* logic = nullptr;
    if (!TryGetLogicByBuilding(building, logic)) {
        return;
    }
    // An amount below 1 becomes 0, which takes the ability points away.
    logic->RefillAbilityShield(amount < 1 ? 0.0f : static_cast<float>(amount));
}

bool ShieldBuildingsService::HasActiveShield(const Gameplays::Building& building) const {
    ShieldBuildingLogic* logic = nullptr;
    return TryGetLogicByBuilding(building, logic) && logic->HasActiveShield();
}

float ShieldBuildingsService::GetTotalShieldAmount(const Gameplays::Building& building) const {
    ShieldBuildingLogic* logic = nullptr;
    return TryGetLogicByBuilding(building, logic) ? logic->GetTotalShieldAmount() : 0.0f;
}

// Compares addresses, so it must be given the stage's own Building object. On a miss logic is set
// to null, and callers go by the returned bool.
bool ShieldBuildingsService::TryGetLogicByBuilding(const Gameplays::Building& building,
                                                   ShieldBuildingLogic*& logic) const {
    for (const std::unique_ptr<ShieldBuildingLogic>& candidate : Logics()) {
        if (&candidate->Building() == &building) {
            logic = candidate.get();
            return true;
        }
    }
    logic = nullptr;
    return false;
}

// Buildings where no shield is placed get a logic as well, because an ability shield can come up
// on any of them.
std::vector<std::unique_ptr<ShieldBuildingLogic>> ShieldBuildingsService::CreateLogics(Stage& stage) {
    std::vector<std::unique_ptr<ShieldBuildingLogic>> logics;
    logics.reserve(stage.Buildings().size());
    for (Gameplays::Building* building : stage.Buildings()) {
        ShieldBuildingView* view = _views.Find<ShieldBuildingView>(*building, true);
        // A missing view stops the creation with the building's name in the error, since every
        // logic holds a reference to its view.
        if (view == nullptr) {
            throw std::logic_error("ShieldBuildingsService->CreateLogics: ShieldBuildingView is missing on " +
                                   building->Settings().Name);
        }
        logics.push_back(
            std::make_unique<ShieldBuildingLogic>(*building, *view, view->IsActive(), _fighterLifeService,
                                                  [this](Gameplays::Building& shielded, bool isActive) {
                                                      ShieldActiveStateChanged.Invoke(shielded, isActive);
                                                  }));
    }
    return logics;
}

bool ShieldBuildingsService::ContainsMechanic(const Stage& stage) const {
    return MechanicCarriers::ContainsMechanic<ShieldBuildingView>(_views, stage);
}

void ShieldBuildingsService::HideInactiveZones(const LevelInfo& levelInfo) {
    for (int i = 0; i < levelInfo.StagesCount(); ++i) {
        // The current stage is left alone: CreateLogics reads the active flags of its views to
        // learn where shields are placed.
        if (i == levelInfo.CurrentStageIndex()) {
            continue;
        }
        for (Gameplays::Building* building : levelInfo.GetStage(i).Buildings()) {
            // Unlike in CreateLogics, a building without a view is simply passed over.
            if (ShieldBuildingView* view = _views.Find<ShieldBuildingView>(*building)) {
                view->SetActive(false);
            }
        }
    }
}

}  // namespace brevok::Gameplays::BattleMechanics
