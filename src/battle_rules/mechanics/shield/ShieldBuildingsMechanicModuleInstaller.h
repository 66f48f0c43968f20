// The mechanic kind's bindings.
#pragma once

#include "battle_rules/mechanics/BaseBattleMechanicModuleInstaller.h"

namespace brevok::Gameplays::BattleMechanics {

// Declares the installer that binds the shield service as one shared instance, created without
// waiting for a first request.
class ShieldBuildingsMechanicModuleInstaller final : public BaseBattleMechanicModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Gameplays::BattleMechanics
