// The game's own tutorials as modules of the menu's tutorial library: the menu handlers and the
// back-button hold, the battle freeze of the leader-ability tutorial, and each feature's tutorial
// (starter, its config from the "starters" record of ui/menu/tutorials, its step handlers).
#pragma once

#include "menu/shell/MenuShellInstaller.h"

namespace platform {
class Assets;
}

namespace project {

// Every game tutorial module, configs read from the assets.
[[nodiscard]] brevok::Menu::MenuShellInstaller::TutorialModules MakeGameTutorialModules(platform::Assets& assets);

}  // namespace project
