// The speed zones of one kind (slowing or speeding up, as IsCurrentMechanicZone tells) on the stage
// being played: one logic per active zone of the kind, in template order. Each battle step, while a
// battle runs, it hands the live fighters to every zone, so a fighter inside two zones carries both
// impacts. After a level loads, the zones of the kind on the other stages stop being drawn. The
// per-step lists are reserved when the battle starts. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/step/IBattleRulesTickable.h"
#include "battle_rules/mechanics/common/BaseBattleMechanic.h"
#include "battle_rules/mechanics/common/FightersScratch.h"
#include "battle_rules/mechanics/speed_zones/MovementSpeedZoneLogic.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Fighter;
class FightersSpawner;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class BattleMechanicViews;
class MovementSpeedZoneView;

class BaseMovementSpeedZonesService : public BaseBattleMechanic<MovementSpeedZoneLogic>,
                                      public IBattleRulesTickable {
public:
    using Interfaces = platform::di::Interfaces<IBattleMechanicService, IBattleRulesTickable>;
    using Inject = platform::di::Inject<FightersSpawner&, StatsController&, BattleMechanicViews&>;
    BaseMovementSpeedZonesService(FightersSpawner& fightersSpawner, StatsController& statsController,
                                  BattleMechanicViews& views);
    ~BaseMovementSpeedZonesService() override;
    BaseMovementSpeedZonesService(const BaseMovementSpeedZonesService&) = delete;
    BaseMovementSpeedZonesService& operator=(const BaseMovementSpeedZonesService&) = delete;

    // Does nothing unless a battle runs, the stage has zones of the kind and fighters are in play.
    void Tick() override;
    void LevelLoaded(const std::string& levelId, LevelInfo& levelInfo) override;
    // Reserves the step's lists and the zones' tables for the spawner's pool, then starts the logics.
    void GameStarted() override;

    // The zone is of this service's kind.
    [[nodiscard]] virtual bool IsCurrentMechanicZone(const MovementSpeedZoneView& view) const = 0;

protected:
    [[nodiscard]] std::vector<std::unique_ptr<MovementSpeedZoneLogic>> CreateLogics(Stage& stage) override;
    [[nodiscard]] bool ContainsMechanic(const Stage& stage) const override;

private:
    // Stops drawing the kind's zones on every stage but the current one.
    void HideInactiveZones(LevelInfo& levelInfo);
    [[nodiscard]] bool IsZoneOfKind(const MovementSpeedZoneView& view) const;

    FightersSpawner& _fightersSpawner;
    StatsController& _statsController;
    BattleMechanicViews& _views;
    std::vector<Fighter*> _fighters;
    FightersScratch _scratch;
};

}  // namespace brevok::Gameplays::BattleMechanics
