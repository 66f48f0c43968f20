/*
 * Runs the whole collect flight as one coroutine in which each stage is awaited before the next,
 * so the tab's punch cannot start before the popup's flight task has ended. The landing point is
 * settled before the popup is spawned and stays fixed for the flight. PlayCollect starts the same
 * coroutine without waiting for it.
 */
#include "albums/ui/collect/StickerPackCollectController.h"

#include "albums/core/config/AlbumsConfig.h"
#include "albums/core/packs/AlbumStickersPackStyleProvider.h"
#include "albums/ui/collect/UIStickerPackCollectPopup.h"
#include "menu/bottom_menu/BottomMenuTabPositionProvider.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/core/Log.h"
#include "platform/ui/UiSystem.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::App::Albums {

platform::Task<void> StickerPackCollectController::ShowAsync(std::string packId, int amount,
                                                             glm::vec2 spawnWorldPosition) {
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(CollectSound, 1.0f);
    const StickersPackStyleConfig& style = _styles.GetStyleForPack(packId);
    using BottomMenu::BottomMenuTabPositionProvider;
    using BottomMenu::ENavigationMenuTab;
    // The landing point without a tab: on a screen 1080 wide this is (540, 0).
    glm::vec2 target{_ui.ScreenSize().x * 0.5f, 0.0f};
    if (const BottomMenuTabPositionProvider* tabs = BottomMenuTabPositionProvider::Find(_ui)) {
        if (!tabs->TryGetTabWorldPosition(ENavigationMenuTab::ALBUMS, target)) {
            // Set again so the fallback does not depend on what a failed lookup left in target.
            target = {_ui.ScreenSize().x * 0.5f, 0.0f};
        }
    }
    auto* popup =
        _popups.SpawnPopup<UI::UIStickerPackCollectPopup>(UI::UIStickerPackCollectPopup::POPUP_NAME, false);
    if (popup == nullptr) {
        platform::Log::Error(
            "StickerPackCollectController", "ShowAsync",
            "no " + std::string(UI::UIStickerPackCollectPopup::POPUP_NAME) + " for pack " + packId);
        co_return;
    }
    co_await popup->ShowAsync(style.IconSprite(), amount, spawnWorldPosition, target);
    // Looked up again: the bar may have gone during the flight.
    if (const BottomMenuTabPositionProvider* tabs = BottomMenuTabPositionProvider::Find(_ui)) {
        // Also reached when the popup ended early, for example because it had no pack image to
        // fly.
        co_await tabs->PlayTabPunchAnimationAsync(ENavigationMenuTab::ALBUMS, _ui.Tweens());
    }
}

void StickerPackCollectController::PlayCollect(std::string_view packId, int amount, glm::vec2 from) {
    // The id is copied into a string of its own because the coroutine can outlive the characters
    // the view points to.
    ShowAsync(std::string(packId), amount, from).Forget();
}

}  // namespace brevok::App::Albums
