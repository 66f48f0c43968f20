// Binds the leader abilities in the battle container: the two timers and the service (eager,
// under their own types and interfaces), the sounds player (eager), then the abilities'
// behaviours under their interfaces only. Install it after every module that binds a building
// damage modifier, so the berserker multiplies the chain's result. Needs the skill system, an
// ISkillsSkinsSource and an IActiveBotOwners.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Abilities {

class AbilitiesGameplayModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Abilities
