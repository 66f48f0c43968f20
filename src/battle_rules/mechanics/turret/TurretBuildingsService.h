// The turret buildings of the stage being played: one logic per building holding an active turret
// view. Each battle-step tick of a started battle it lists the live fighters in spawn order and lets
// every turret, in stage order, pick from that list; a picked fighter leaves the list, so two
// turrets never shoot one fighter in the same tick. The list and the check's columns are reserved
// when the battle starts, so a tick allocates nothing. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "battle/step/IBattleRulesTickable.h"
#include "battle_rules/mechanics/common/BaseBattleMechanic.h"
#include "battle_rules/mechanics/common/EBattleMechanicType.h"
#include "battle_rules/mechanics/common/FightersScratch.h"
#include "battle_rules/mechanics/turret/TurretLogic.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class FighterLifeService;
class FightersSpawner;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class BattleMechanicViews;

class TurretBuildingsService final : public BaseBattleMechanic<TurretLogic>, public IBattleRulesTickable {
public:
    using Interfaces = platform::di::Interfaces<IBattleMechanicService, IBattleRulesTickable>;
    using Inject = platform::di::Inject<FightersSpawner&, FighterLifeService&, BattleMechanicViews&>;
    TurretBuildingsService(FightersSpawner& fightersSpawner, FighterLifeService& fighterLifeService,
                           BattleMechanicViews& views);
    TurretBuildingsService(const TurretBuildingsService&) = delete;
    TurretBuildingsService& operator=(const TurretBuildingsService&) = delete;

    [[nodiscard]] EBattleMechanicType MechanicType() const override {
        return EBattleMechanicType::TURRET_BUILDING;
    }

    // Reserves the fighter list and the check's columns for the battle, then starts the logics.
    void GameStarted() override;
    // Nothing unless the battle has started, the stage has turrets and fighters are in play.
    void Tick() override;

    // The turrets of the stage being played, in stage order.
    [[nodiscard]] std::span<const std::unique_ptr<TurretLogic>> Turrets() const { return Logics(); }

protected:
    [[nodiscard]] std::vector<std::unique_ptr<TurretLogic>> CreateLogics(Stage& stage) override;
    [[nodiscard]] bool ContainsMechanic(const Stage& stage) const override;

private:
    FightersSpawner& _fightersSpawner;
    FighterLifeService& _fighterLifeService;
    BattleMechanicViews& _views;
    std::vector<Fighter*> _fighters;
    FightersScratch _scratch;
};

}  // namespace brevok::Gameplays::BattleMechanics
