/*
 * Starts a booster opening by spawning its popup and handing over the request with its callbacks.
 * The result only tells whether the popup was made, as the outcome is left to the callbacks.
 */
#include "skins/boosters/screen/BoosterOpeningScreen.h"

#include <utility>

#include "menu/shell/PopupDISpawnService.h"
#include "platform/core/Log.h"
#include "skins/boosters/screen/UIOpenBoostersPopup.h"

namespace brevok::Boosters {

bool BoosterOpeningScreen::Show(const std::string& boosterId, int count, bool takeFromInventory,
                                BoosterOpeningCallbacks callbacks) {
    auto* popup = _popups.SpawnPopup<UIOpenBoostersPopup>(UIOpenBoostersPopup::POPUP_NAME, true);
    // On this path the callbacks are dropped without being called, so the caller must act on the
    // false result.
    if (popup == nullptr) {
        platform::Log::Error("BoosterOpeningScreen", "Show",
                             std::string("the popup ") + UIOpenBoostersPopup::POPUP_NAME +
                                 " cannot be made; booster '" + boosterId + "' is not opened");
        return false;
    }
    // The callbacks were taken by value, so their members can be moved into the popup.
    popup->Show(boosterId, count, takeFromInventory, std::move(callbacks.opened), std::move(callbacks.completed),
                std::move(callbacks.openStoredRequested), std::move(callbacks.openDirectRequested));
    return true;
}

}  // namespace brevok::Boosters
