// Which buildings of a stage carry a mechanic: those holding an active view of its kind.
#pragma once

#include <vector>

#include "battle/levels/Stage.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"

namespace brevok::Gameplays::BattleMechanics {

struct MechanicCarriers {
    template <class V>
    [[nodiscard]] static bool ContainsMechanic(const BattleMechanicViews& views, const Stage& stage) {
        for (Building* building : stage.Buildings()) {
            if (views.Find<V>(*building) != nullptr) {
                return true;
            }
        }
        return false;
    }

    // One entry per carrier, in stage order, in two parallel lists (cleared first).
    template <class V>
    static void GetBuildingsWithMechanic(const BattleMechanicViews& views, const Stage& stage,
                                         std::vector<V*>& carrierViews, std::vector<Building*>& buildings) {
        carrierViews.clear();
        buildings.clear();
        for (Building* building : stage.Buildings()) {
            if (V* view = views.Find<V>(*building)) {
                carrierViews.push_back(view);
                buildings.push_back(building);
            }
        }
    }
};

}  // namespace brevok::Gameplays::BattleMechanics
