#include "battle_rules/mechanics/turret/TurretBuildingView.h"

namespace brevok::Gameplays::BattleMechanics {

TurretBuildingView::TurretBuildingView(const TurretBuildingConfig& config, MechanicViewContext&, Building&) : _config(config) {}

void TurretBuildingView::Draw(const MechanicsCanvas&) const {}

}  // namespace brevok::Gameplays::BattleMechanics
