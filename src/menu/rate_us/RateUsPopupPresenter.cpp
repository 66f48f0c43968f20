/*
 * Spawns the rate-us popup on request and hands it the request together with its callback.
 */
#include "menu/rate_us/RateUsPopupPresenter.h"

#include <string>

#include "menu/rate_us/UIRateUsPopup.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/core/Log.h"

namespace brevok::Menu {

void RateUsPopupPresenter::ShowPopup(int estimateOnOpen, std::string_view placement, bool immediately,
                                     std::function<void(bool rated, int rating)> closed) {
    auto* popup = _popups.SpawnPopup<UIRateUsPopup>(UIRateUsPopup::POPUP_NAME, true);
    if (popup == nullptr) {
        platform::Log::Error("RateUsPopupPresenter", "ShowPopup", "the rate-us popup could not be made");
        // The caller gets an answer even when no popup appears: not rated, 0 stars. The callback
        // must not be empty, as calling an empty std::function throws.
        closed(false, 0);
        return;
    }
    popup->Show(estimateOnOpen, std::string(placement), immediately, std::move(closed));
}

}  // namespace brevok::Menu
