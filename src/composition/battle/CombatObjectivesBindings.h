// The combat objectives the game has, in the order the objectives service searches them, each read
// from its config under configs/combat_objectives/.
#pragma once

#include <memory>
#include <vector>

#include "battle/objectives/BaseCombatObjectiveInstaller.h"

namespace platform {
class Assets;
}

namespace project {

[[nodiscard]] std::vector<std::shared_ptr<const brevok::Gameplays::BaseCombatObjectiveInstaller>>
MakeCombatObjectiveInstallers(platform::Assets& assets);

}  // namespace project
