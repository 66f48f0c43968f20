// The level tutorial's popup through the game's popup spawner: the battle names its popup, the
// menu's spawner makes it with injection.
#pragma once

#include <memory>

#include "battle/tutorials/ILevelTutorialPopup.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace project {

class LevelTutorialPopupSpawner final : public brevok::Gameplays::ILevelTutorialPopupSpawner {
public:
    using Interfaces = platform::di::Interfaces<brevok::Gameplays::ILevelTutorialPopupSpawner>;
    using Inject = platform::di::Inject<brevok::Menu::IGamePopupDiSpawnService&>;
    explicit LevelTutorialPopupSpawner(brevok::Menu::IGamePopupDiSpawnService& popups) : _popups(popups) {}

    brevok::Gameplays::ILevelTutorialPopup* SpawnPopup(std::weak_ptr<const void>& life) override;

private:
    brevok::Menu::IGamePopupDiSpawnService& _popups;
};

}  // namespace project
