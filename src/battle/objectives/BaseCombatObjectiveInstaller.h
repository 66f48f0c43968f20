// One objective's bindings: its runtime and its rule. The feature installer runs them in its list's
// order, which is the order in which the objectives service searches for the current type.
#pragma once

#include "platform/di/DiFwd.h"

namespace brevok::Gameplays {

class BaseCombatObjectiveInstaller {
public:
    virtual ~BaseCombatObjectiveInstaller() = default;
    virtual void InstallBindings(platform::di::Container& container) const = 0;
};

}  // namespace brevok::Gameplays
