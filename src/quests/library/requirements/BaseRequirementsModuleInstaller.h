// Binds a group of the game's requirement behaviours; run by the game's quest module installer.
#pragma once

#include "platform/di/Installer.h"

namespace Dravik::Quests {

class BaseRequirementsModuleInstaller : public platform::di::IInstaller {};

}  // namespace Dravik::Quests
