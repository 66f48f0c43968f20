// The menu windows queue's "offer_system" window, bound with the queue in the app's container. The
// offer system lives in the main menu scene's container, made again with each menu scene, so its
// window attaches here while it exists; with none attached the window does not want to show.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "menu/shell/IOrderedShowWindow.h"
#include "menu/shell/WindowOrderIds.h"
#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

class OfferSystemWindowSlot final : public Menu::IOrderedShowWindow {
public:
    using Interfaces = platform::di::Interfaces<Menu::IOrderedShowWindow>;
    OfferSystemWindowSlot() = default;
    OfferSystemWindowSlot(const OfferSystemWindowSlot&) = delete;
    OfferSystemWindowSlot& operator=(const OfferSystemWindowSlot&) = delete;

    [[nodiscard]] const std::string& WindowOrderId() const override { return _windowOrderId; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override {
        return _window != nullptr && _window->BreakTheQueueOnShow();
    }
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override {
        return _window != nullptr && _window->ShouldShowWindow(placement);
    }
    // Completes at once when no window is attached.
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override;

    void Attach(Menu::IOrderedShowWindow& window) { _window = &window; }
    // Detaches window when it is the attached one.
    void Detach(const Menu::IOrderedShowWindow& window);

private:
    Menu::IOrderedShowWindow* _window = nullptr;
    std::string _windowOrderId{Menu::WindowOrderIds::OfferSystem};
};

}  // namespace brevok::OfferSystem
