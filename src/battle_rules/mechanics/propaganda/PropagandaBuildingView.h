// Placeholder until the mechanic's view lands.
#pragma once

#include <vector>

#include "battle_rules/mechanics/common/MechanicConfigs.h"
#include "battle_rules/mechanics/common/MechanicView.h"

namespace brevok::Gameplays {
class Building;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class PropagandaBuildingView final : public MechanicView {
public:
    PropagandaBuildingView(const PropagandaBuildingConfig& config, MechanicViewContext& context, Building& building,
                           std::vector<Building*> connectedBuildings);
    void Draw(const MechanicsCanvas& canvas) const override;

    [[nodiscard]] const std::vector<Building*>& ConnectedBuildings() const { return _connectedBuildings; }

private:
    const PropagandaBuildingConfig& _config;
    std::vector<Building*> _connectedBuildings;
};

}  // namespace brevok::Gameplays::BattleMechanics
