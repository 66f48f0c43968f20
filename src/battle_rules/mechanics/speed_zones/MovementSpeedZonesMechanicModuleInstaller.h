// The speed zones' bindings: the slow-down zones' service, then the speed-up zones' one, each to the
// mechanic service list and the battle step's rules checks.
#pragma once

#include "battle_rules/mechanics/BaseBattleMechanicModuleInstaller.h"

namespace brevok::Gameplays::BattleMechanics {

class MovementSpeedZonesMechanicModuleInstaller final : public BaseBattleMechanicModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Gameplays::BattleMechanics
