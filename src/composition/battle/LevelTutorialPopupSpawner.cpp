/*
 * Spawns the level tutorial popup by name and returns a raw pointer with a weak life token, which
 * lets the caller check that the popup still exists before using the pointer.
 */
#include "composition/battle/LevelTutorialPopupSpawner.h"

#include "battle/tutorials/UILevelTutorialPopup.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/core/Log.h"

namespace project {

brevok::Gameplays::ILevelTutorialPopup* LevelTutorialPopupSpawner::SpawnPopup(
    std::weak_ptr<const void>& life) {
    using brevok::Gameplays::UILevelTutorialPopup;
    auto* popup = _popups.SpawnPopup<UILevelTutorialPopup>(UILevelTutorialPopup::POPUP_NAME, true);
    if (popup == nullptr) {
        platform::Log::Error("LevelTutorialPopupSpawner", "SpawnPopup",
                             "the level tutorial popup could not be made");
        // Drops any token left from an earlier popup, so that it cannot vouch for the null result.
        life.reset();
        return nullptr;
    }
    life = popup->LifeToken();
    return popup;
}

}  // namespace project
