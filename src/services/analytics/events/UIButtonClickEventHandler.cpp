/*
 * Connects a button's click to the UI-flow tracker and works out the placement afresh on each
 * click, so a button moved to another parent reports its new place.
 */
#include "services/analytics/events/UIButtonClickEventHandler.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"
#include "platform/ui/View.h"
#include "services/analytics/events/UIFlowAnalytics.h"

namespace Dravik::Analytics {

void UIButtonClickEventHandler::Awake() {
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        _button = platform::Ref<platform::Button>(*button);
        _subscription = button->Clicked.Subscribe([this] { OnClicked(); });
    }
}

void UIButtonClickEventHandler::OnDestroy() {
    // The button may already be gone at this point, hence the check through the reference.
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_subscription);
    }
    _button = nullptr;
}

std::string UIButtonClickEventHandler::Placement() const {
    const platform::View* popup = nullptr;
    // The walk starts at the button's own object. A button in popup "Shop" under screen "Main"
    // reports "Main"; with no screen above it, "Shop".
    for (const platform::GameObject* node = &GetGameObject(); node != nullptr; node = node->Parent()) {
        const platform::View* view = node->GetComponent<platform::View>();
        if (view == nullptr) {
            continue;
        }
        if (dynamic_cast<const platform::Popup*>(view) == nullptr) {
            return view->Name();
        }
        // Keeps the first popup met, which is the innermost of nested ones.
        if (popup == nullptr) {
            popup = view;
        }
    }
    return popup != nullptr ? popup->Name() : std::string();
}

void UIButtonClickEventHandler::OnClicked() {
    if (_analytics != nullptr) {
        _analytics->TrackButtonClick(GetGameObject().Name(), Placement());
    }
}

}  // namespace Dravik::Analytics
