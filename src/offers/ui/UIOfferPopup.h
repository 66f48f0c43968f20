// The component of an offer popup: hands the offer's model to every offer widget under it, relays
// the popup's show and hide to them, closes when a widget asks (with its reason) and counts their
// input locks on its interactable controller. It reports the start of hiding and its completion to
// the presenter, each once per show; a second close request while hiding changes only the reason
// the completion carries. Parts: a Popup and a UIOfferInteractableController on the same object.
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
class Popup;
}

namespace brevok::OfferSystem::UI {

class BaseUIOfferWidget;
class UIOfferInteractableController;

class UIOfferPopup final : public platform::Component {
public:
    using CloseCallback = std::function<void(UIKit::EOfferPopupCloseReason)>;

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct();

    // Keeps the model and callbacks, sets up every widget and shows the popup.
    void Show(const OfferUIModel& model, std::string_view placement, CloseCallback startHide,
              CloseCallback completed);
    // Hides with reason; the start of hiding is reported once per show.
    void Hide(UIKit::EOfferPopupCloseReason reason);

    [[nodiscard]] const OfferUIModel& Model() const { return _model; }
    [[nodiscard]] UIKit::EOfferPopupCloseReason CloseReason() const { return _closeReason; }
    [[nodiscard]] UIOfferInteractableController* InteractableController() const;
    [[nodiscard]] const std::vector<BaseUIOfferWidget*>& Widgets() const { return _parts.Widgets(); }

    // The popup's own moments, as its container reports them.
    void OnShowStarted();
    void OnShowFinished();
    void OnHideStarted();
    void OnHideFinished();

protected:
    void OnDestroy() override;

private:
    void Subscribe();

    OfferPopupParts _parts;
    CloseCallback _startHide;
    CloseCallback _completed;
    UIKit::EOfferPopupCloseReason _closeReason = UIKit::EOfferPopupCloseReason::NONE;
    OfferUIModel _model;
    std::string _placement;
    bool _isSubscribed = false;
};

}  // namespace brevok::OfferSystem::UI
