// The "don't miss out" confirmation that follows closing an offer's popup with its close button:
// the player goes back to the offer (restore) or closes it for good. The answer is given once per
// show, as the confirmation starts to hide: false after restore, true after close or when one of its
// widgets asks to close (whatever the reason). Once asked to close it takes an input lock, so
// nothing more can be pressed while it hides. It hands the offer's model to its offer widgets and
// counts their locks like an offer popup. Spawned as the popup POPUP_NAME. Parts: a Popup and a
// UIOfferInteractableController on its object (and a UIContainerAnalyticsHandler, told the
// placement), the buttons "panel/close" and "panel/restore", offer widgets anywhere under it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/ui_kit/EOfferPopupCloseReason.h"
#include "offers/system/OfferUIModel.h"
#include "offers/ui/OfferPopupParts.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Popup;
}  // namespace platform
namespace Dravik::Analytics {
class UIContainerAnalyticsHandler;
}

namespace brevok::OfferSystem::UI {

class BaseUIOfferWidget;
class UIOfferInteractableController;

class UIDoNotMissOutView final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIDoNotMissOutPopup";
    using CompletedCallback = std::function<void(bool shouldClose)>;

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct();

    // Keeps completed, hands the model to every widget and shows the confirmation; completed runs
    // once, when it starts to hide.
    void Show(const OfferUIModel& model, std::string_view placement, CompletedCallback completed);
    // Remembers the answer, hides the confirmation and locks its input.
    void CloseRequest(bool shouldClose);

    [[nodiscard]] bool ShouldClose() const { return _shouldClose; }
    [[nodiscard]] const std::string& Placement() const { return _placement; }
    [[nodiscard]] platform::Button* CloseButton() const { return _closeButton.Get(); }
    [[nodiscard]] platform::Button* RestorePreviousPopupButton() const {
        return _restorePreviousPopupButton.Get();
    }
    [[nodiscard]] UIOfferInteractableController* InteractableController() const;
    [[nodiscard]] const std::vector<BaseUIOfferWidget*>& Widgets() const { return _parts.Widgets(); }

    // The confirmation's own moments, as its container reports them.
    void OnShowStarted();
    void OnShowFinished();
    void OnHideStarted();
    void OnHideFinished();

    ~UIDoNotMissOutView() override { Unsubscribe(); }

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    void Subscribe();
    void Unsubscribe();

    platform::Ref<Dravik::Analytics::UIContainerAnalyticsHandler> _analyticsHandler;
    OfferPopupParts _parts;
    platform::Ref<platform::Button> _closeButton;
    platform::Ref<platform::Button> _restorePreviousPopupButton;
    CompletedCallback _completed;
    bool _shouldClose = false;
    std::string _placement;
    bool _isSubscribed = false;
};

}  // namespace brevok::OfferSystem::UI
