#include "battle_rules/mechanics/shield/ShieldBuildingView.h"

namespace brevok::Gameplays::BattleMechanics {

ShieldBuildingView::ShieldBuildingView(const ShieldBuildingConfig& config, MechanicViewContext&, Building&) : _config(config) {}

void ShieldBuildingView::Draw(const MechanicsCanvas&) const {}

}  // namespace brevok::Gameplays::BattleMechanics
