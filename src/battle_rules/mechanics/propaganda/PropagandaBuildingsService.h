// The propaganda mechanic: one PropagandaLogic per building of the played stage that holds an active
// propaganda view, each with its own impact made from its view's config. No tick: the logics follow
// their buildings' events. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "battle_rules/mechanics/common/BaseBattleMechanic.h"
#include "battle_rules/mechanics/propaganda/PropagandaLogic.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class ISkinsManager;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class BattleMechanicViews;
class PropagandaBuildingView;

class PropagandaBuildingsService final : public BaseBattleMechanic<PropagandaLogic> {
public:
    using Interfaces = platform::di::Interfaces<IBattleMechanicService>;
    using Inject = platform::di::Inject<StatsController&, ISkinsManager*, BattleMechanicViews&>;
    // Without the skins manager (tests that draw nothing) the lines keep their default colour.
    PropagandaBuildingsService(StatsController& statsController, ISkinsManager* skinsManager,
                               BattleMechanicViews& views);
    PropagandaBuildingsService(const PropagandaBuildingsService&) = delete;
    PropagandaBuildingsService& operator=(const PropagandaBuildingsService&) = delete;

    [[nodiscard]] EBattleMechanicType MechanicType() const override {
        return EBattleMechanicType::PROPAGANDA_BUILDING;
    }

protected:
    [[nodiscard]] std::vector<std::unique_ptr<PropagandaLogic>> CreateLogics(Stage& stage) override;
    [[nodiscard]] bool ContainsMechanic(const Stage& stage) const override;

private:
    StatsController& _statsController;
    ISkinsManager* _skinsManager = nullptr;
    BattleMechanicViews& _views;
    std::vector<PropagandaBuildingView*> _carrierViews;
    std::vector<Building*> _carriers;
};

}  // namespace brevok::Gameplays::BattleMechanics
