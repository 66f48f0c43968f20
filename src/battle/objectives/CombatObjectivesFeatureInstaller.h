// Binds every combat objective through its own installer (in the list's order, which is the order
// the objectives service searches), then the objectives' visual config and the runtime context,
// then the objective timer and the objectives service.
#pragma once

#include <memory>
#include <vector>

#include "battle/objectives/BaseCombatObjectiveInstaller.h"
#include "battle/objectives/CombatObjectivesVisualConfig.h"
#include "platform/di/DiFwd.h"

namespace brevok::Gameplays {

class CombatObjectivesFeatureInstaller final {
public:
    // The objectives the game has (skirmish) and no visual data.
    CombatObjectivesFeatureInstaller();
    CombatObjectivesFeatureInstaller(
        std::vector<std::shared_ptr<const BaseCombatObjectiveInstaller>> objectiveInstallers,
        CombatObjectivesVisualConfig visualConfig);

    void InstallBindings(platform::di::Container& container) const;

private:
    std::vector<std::shared_ptr<const BaseCombatObjectiveInstaller>> _objectiveInstallers;
    CombatObjectivesVisualConfig _visualConfig;
};

}  // namespace brevok::Gameplays
