#include "battle_rules/mechanics/propaganda/PropagandaBuildingView.h"

namespace brevok::Gameplays::BattleMechanics {

PropagandaBuildingView::PropagandaBuildingView(const PropagandaBuildingConfig& config, MechanicViewContext&,
                                               Building&, std::vector<Building*> connectedBuildings)
    : _config(config), _connectedBuildings(std::move(connectedBuildings)) {}

void PropagandaBuildingView::Draw(const MechanicsCanvas&) const {}

}  // namespace brevok::Gameplays::BattleMechanics
