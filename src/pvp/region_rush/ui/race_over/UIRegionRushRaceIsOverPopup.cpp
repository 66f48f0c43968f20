/*
 * Shows the notice that the race is over and reports its outcome once per showing. Show stores the
 * callback, marks the window as requested in the controller and starts the popup. The close button
 * and Hide both end in Close, which uses up the callback and starts the hide. Only when the hide
 * has finished is the request mark cleared and Hidden raised, so listeners of Hidden run after the
 * callback.
 */
#include "pvp/region_rush/ui/race_over/UIRegionRushRaceIsOverPopup.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "pvp/region_rush/windows/RegionRushRaceIsOverController.h"
#include "services/analytics/events/UIContainerAnalyticsHandler.h"

namespace brevok::RegionRush::UI {

void UIRegionRushRaceIsOverPopup::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRegionRushRaceIsOverPopup>(registry, "UIRegionRushRaceIsOverPopup")
        .Field("closeButton", &UIRegionRushRaceIsOverPopup::_closeButton)
        .Field("popupAnalyticsHandler", &UIRegionRushRaceIsOverPopup::_popupAnalyticsHandler);
}

void UIRegionRushRaceIsOverPopup::Awake() {
    // The popup component sits on the same object and is found here, not bound as a template
    // field. Show relies on it, which is why it activates the object before anything else.
    _popup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    if (platform::Button* close = _closeButton.Get()) {
        _clicked = close->Clicked.Subscribe([this] { Close(true, PlacementClick); });
    }
    if (platform::Popup* popup = _popup.Get()) {
        _hideFinished = popup->HideFinished.Subscribe([this] {
            if (_regionRushRaceIsOverController != nullptr) {
                _regionRushRaceIsOverController->ChangeShowRequestedState(false);
            }
            Hidden.Invoke();
        });
    }
}

// Both handlers capture this, so they are removed before the component goes away.
void UIRegionRushRaceIsOverPopup::OnDestroy() {
    if (platform::Button* close = _closeButton.Get()) {
        close->Clicked.Unsubscribe(_clicked);
    }
    if (platform::Popup* popup = _popup.Get()) {
        popup->HideFinished.Unsubscribe(_hideFinished);
    }
}

void UIRegionRushRaceIsOverPopup::Show(std::string_view placement, std::function<void(bool)> completed) {
    // A spawned popup starts inactive; its parts wake with it.
    GetGameObject().SetActive(true);
    _completed = std::move(completed);
    if (Dravik::Analytics::UIContainerAnalyticsHandler* analytics = _popupAnalyticsHandler.Get()) {
        analytics->ChangeViewPlacement(std::string(placement));
    }
    if (_regionRushRaceIsOverController != nullptr) {
        _regionRushRaceIsOverController->ChangeShowRequestedState(true);
    }
    platform::Log::Info("UIRegionRushRaceIsOverPopup", "Show",
                        "the race is over (" + std::string(placement) + ")");
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
}

void UIRegionRushRaceIsOverPopup::Hide() {
    Close(false, PlacementTriggered);
}

void UIRegionRushRaceIsOverPopup::Close(bool result, std::string_view placement) {
    // The stored callback doubles as the mark of an open window. A second press during the hide,
    // or a Hide after a press, finds it empty and changes nothing, so Show needs a non-empty
    // callback for Close to work.
    if (!_completed) {
        return;
    }
    if (Dravik::Analytics::UIContainerAnalyticsHandler* analytics = _popupAnalyticsHandler.Get()) {
        analytics->ChangeViewPlacement(std::string(placement));
    }
    // The callback is moved out and the member cleared before the call, so a callback that calls
    // Hide returns at the test above instead of completing twice. The explicit nullptr matters
    // because a moved-from std::function has no guaranteed state.
    auto completed = std::move(_completed);
    _completed = nullptr;
    completed(result);
    if (platform::Popup* popup = _popup.Get()) {
        popup->Hide();
    }
}

}  // namespace brevok::RegionRush::UI
