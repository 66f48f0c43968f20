/*
 * Passes a show request on to the attached window, or completes it at once so the caller is not
 * left waiting.
 */
#include "offers/system/OfferSystemWindowSlot.h"

namespace brevok::OfferSystem {

void OfferSystemWindowSlot::RequestShowWindow(std::function<void()> completed, std::string_view placement) {
    if (_window == nullptr) {
        if (completed) {
            completed();
        }
        return;
    }
    _window->RequestShowWindow(std::move(completed), placement);
}

void OfferSystemWindowSlot::Detach(const Menu::IOrderedShowWindow& window) {
    // A window that detaches late must not clear a newer one.
    if (_window == &window) {
        _window = nullptr;
    }
}

}  // namespace brevok::OfferSystem
