// Binds the skill system in the battle container, created eagerly so it hears the first battle
// start. The skin skills' behaviours join it here as they are written; the leader abilities'
// behaviours are bound by the abilities' installer.
#pragma once

#include "platform/di/Installer.h"

namespace brevok::Skills {

class SkillsGameplayModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::Skills
