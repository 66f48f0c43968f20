// Binds the skill system in the battle container, created eagerly so it hears the first battle
// start, then the skin skills' behaviours and what they need: the rebirth ghosts' config (the one
// given here, the defaults otherwise) and their effect system. The leader abilities' behaviours are
// bound by the abilities' installer; the ghosts' renderer by InstallSkillsViews.
#pragma once

#include "abilities/skills/RebornAfterDieFXConfig.h"
#include "platform/di/Installer.h"

namespace brevok::Skills {

class SkillsGameplayModuleInstaller final : public platform::di::IInstaller {
public:
    SkillsGameplayModuleInstaller() = default;
    explicit SkillsGameplayModuleInstaller(RebornAfterDieFXConfig rebornAfterDieFXConfig)
        : _rebornAfterDieFXConfig(std::move(rebornAfterDieFXConfig)) {}

    void InstallBindings(platform::di::Container& container) override;

private:
    RebornAfterDieFXConfig _rebornAfterDieFXConfig;
};

}  // namespace brevok::Skills
