// Binds one of the game's quest modules; QuestsAssetInstaller runs them after the library's bindings.
#pragma once

#include "platform/di/Installer.h"

namespace Dravik::Quests {

class BaseQuestModuleInstaller : public platform::di::IInstaller {};

}  // namespace Dravik::Quests
