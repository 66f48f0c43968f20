// The shields of the stage being played: one logic per building (placed shields and the leader's
// ability shields alike). Each battle tick the shields that are up destroy the enemy fighters that
// enter their zones on their way to them; in the damage chain the shield takes damage before the
// population. It answers the shield queries of objectives, strikes and abilities, and tells when a
// building's shield comes up or goes down. Views on other stages are hidden at level load. Main
// thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/buildings/IShieldBuildingsService.h"
#include "battle/occupation/IBuildingDamageModifier.h"
#include "battle/step/IBattleRulesTickable.h"
#include "battle_rules/mechanics/common/BaseBattleMechanic.h"
#include "battle_rules/mechanics/common/FightersScratch.h"
#include "battle_rules/mechanics/shield/ShieldBuildingLogic.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class Fighter;
class FighterLifeService;
class FightersSpawner;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class BattleMechanicViews;

class ShieldBuildingsService final : public BaseBattleMechanic<ShieldBuildingLogic>,
                                     public IBuildingDamageModifier,
                                     public IBattleRulesTickable,
                                     public IShieldBuildingsService {
public:
    using Inject = platform::di::Inject<FightersSpawner&, FighterLifeService&, BattleMechanicViews&>;
    using Interfaces =
        platform::di::Interfaces<IBattleMechanicService, IBuildingDamageModifier, IBattleRulesTickable,
                                 IShieldBuildingsService>;
    ShieldBuildingsService(FightersSpawner& fightersSpawner, FighterLifeService& fighterLifeService,
                           BattleMechanicViews& views);
    ShieldBuildingsService(const ShieldBuildingsService&) = delete;
    ShieldBuildingsService& operator=(const ShieldBuildingsService&) = delete;

    [[nodiscard]] EBattleMechanicType MechanicType() const override {
        return EBattleMechanicType::SHIELD_ON_BUILDING;
    }
    // The base's load, then the shield views of the other stages are hidden.
    void LevelLoaded(const std::string& levelId, LevelInfo& levelInfo) override;
    // Reserves the tick's list and columns for the battle's fighters.
    void GameStarted() override;
    // While a battle runs and fighters are in play: every shield that is up checks them.
    void Tick() override;

    // The damage left once the building's shield took what it could; 0 for damage at or below 0,
    // the whole damage for a building without a shield logic. The attacker is not read.
    float ModifyDamage(Gameplays::Building& building, app::PlayerType attacker, float damage) override;
    // Sets the building's ability points (0 for an amount below 1); nothing for a building of no logic.
    void RefillAbilityShield(const Gameplays::Building& building, int amount) override;
    [[nodiscard]] bool HasActiveShield(const Gameplays::Building& building) const override;
    // The building's mechanic and ability points; 0 without a logic.
    [[nodiscard]] float GetTotalShieldAmount(const Gameplays::Building& building) const;
    // The logic of the building on the current stage; false and null when none.
    bool TryGetLogicByBuilding(const Gameplays::Building& building, ShieldBuildingLogic*& logic) const;

    // (building, whether its shield is now up).
    platform::Event<Gameplays::Building&, bool> ShieldActiveStateChanged;

protected:
    // Every building of the stage, with its shield view; throws std::logic_error when one has none.
    [[nodiscard]] std::vector<std::unique_ptr<ShieldBuildingLogic>> CreateLogics(Stage& stage) override;
    // A stage where a shield is placed (an active shield view).
    [[nodiscard]] bool ContainsMechanic(const Stage& stage) const override;

private:
    void HideInactiveZones(const LevelInfo& levelInfo);

    FightersSpawner& _fightersSpawner;
    FighterLifeService& _fighterLifeService;
    BattleMechanicViews& _views;
    std::vector<Fighter*> _fighters;
    FightersScratch _scratch;
};

}  // namespace brevok::Gameplays::BattleMechanics
