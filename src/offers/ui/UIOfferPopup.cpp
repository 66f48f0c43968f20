/*
 * Sits between the presenter's callbacks and the popup parts: Show and Hide go down to the parts,
 * and the moments they report come back through the handlers connected in Subscribe. A widget's
 * close request arrives the same way and ends in Hide.
 */
#include "offers/ui/UIOfferPopup.h"

#include <utility>

#include "platform/scene/GameObject.h"

namespace brevok::OfferSystem::UI {

void UIOfferPopup::Register(platform::ComponentRegistry& registry,
                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIOfferPopup>(registry, "UIOfferPopup");
}

void UIOfferPopup::Construct() {
    Subscribe();
}

// Reached from Construct and from every Show; connecting once keeps each moment from being relayed
// twice.
void UIOfferPopup::Subscribe() {
    if (_isSubscribed) {
        return;
    }
    _isSubscribed = true;
    _parts.Connect(GetGameObject(), {[this] { OnShowStarted(); }, [this] { OnShowFinished(); },
                                     [this] { OnHideStarted(); }, [this] { OnHideFinished(); },
                                     [this](UIKit::EOfferPopupCloseReason reason) { Hide(reason); }});
}

void UIOfferPopup::Show(const OfferUIModel& model, std::string_view placement, CloseCallback startHide,
                        CloseCallback completed) {
    Subscribe();
    // All of this show's state is stored before the parts are shown, so any moment raised during
    // that call already finds it.
    _model = model;
    _placement = std::string(placement);
    _startHide = std::move(startHide);
    _completed = std::move(completed);
    _closeReason = UIKit::EOfferPopupCloseReason::NONE;
    _parts.Show(GetGameObject(), model);
}

// If CLICKED is followed by EXPIRED while hiding, startHide gets CLICKED and the completion gets
// EXPIRED. The callback is emptied before it is called, so a Hide made from inside it does not
// report again.
void UIOfferPopup::Hide(UIKit::EOfferPopupCloseReason reason) {
    _closeReason = reason;
    if (CloseCallback startHide = std::exchange(_startHide, nullptr)) {
        startHide(reason);
    }
    _parts.Hide();
}

UIOfferInteractableController* UIOfferPopup::InteractableController() const {
    return _parts.Interactable();
}

void UIOfferPopup::OnShowStarted() {
    _parts.ShowStarted();
}

void UIOfferPopup::OnShowFinished() {
    _parts.ShowFinished();
}

void UIOfferPopup::OnHideStarted() {
    _parts.HideStarted();
}

// Widgets hear the end before the presenter does. Emptying the member first means that a callback
// which calls Show again keeps its newly stored completion.
void UIOfferPopup::OnHideFinished() {
    _parts.HideFinished();
    if (CloseCallback completed = std::exchange(_completed, nullptr)) {
        completed(_closeReason);
    }
}

void UIOfferPopup::OnDestroy() {
    _parts.Clear();
}

}  // namespace brevok::OfferSystem::UI
