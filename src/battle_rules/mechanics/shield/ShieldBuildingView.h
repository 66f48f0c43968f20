// Placeholder until the mechanic's view lands.
#pragma once

#include "battle_rules/mechanics/common/MechanicConfigs.h"
#include "battle_rules/mechanics/common/MechanicView.h"

namespace brevok::Gameplays {
class Building;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class ShieldBuildingView final : public MechanicView {
public:
    ShieldBuildingView(const ShieldBuildingConfig& config, MechanicViewContext& context, Building& building);
    void Draw(const MechanicsCanvas& canvas) const override;

private:
    ShieldBuildingConfig _config;
};

}  // namespace brevok::Gameplays::BattleMechanics
