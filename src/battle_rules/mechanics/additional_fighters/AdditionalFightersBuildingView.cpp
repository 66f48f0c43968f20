#include "battle_rules/mechanics/additional_fighters/AdditionalFightersBuildingView.h"

namespace brevok::Gameplays::BattleMechanics {

AdditionalFightersBuildingView::AdditionalFightersBuildingView(const AdditionalFightersBuildingConfig& config, MechanicViewContext&, Building&) : _config(config) {}

void AdditionalFightersBuildingView::Draw(const MechanicsCanvas&) const {}

}  // namespace brevok::Gameplays::BattleMechanics
