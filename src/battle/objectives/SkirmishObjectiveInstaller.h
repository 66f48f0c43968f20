// Binds the skirmish objective: its runtime (eagerly, to itself and its interfaces) and its rule.
#pragma once

#include "battle/objectives/BaseCombatObjectiveInstaller.h"

namespace brevok::Gameplays {

class SkirmishObjectiveInstaller final : public BaseCombatObjectiveInstaller {
public:
    void InstallBindings(platform::di::Container& container) const override;
};

}  // namespace brevok::Gameplays
