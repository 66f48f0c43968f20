// Binds the domination objective: its config, its runtime (eagerly, to itself and its interfaces),
// its rule and the bots' interest modifier that points them at the dominator.
#pragma once

#include "battle/objectives/BaseCombatObjectiveInstaller.h"
#include "battle_rules/objectives/domination/DominationObjectiveConfig.h"

namespace brevok::Gameplays::CombatObjectives {

class DominationObjectiveInstaller final : public BaseCombatObjectiveInstaller {
public:
    explicit DominationObjectiveInstaller(DominationObjectiveConfig config) : _config(config) {}

    void InstallBindings(platform::di::Container& container) const override;

private:
    DominationObjectiveConfig _config;
};

}  // namespace brevok::Gameplays::CombatObjectives
