/*
 * Shows the rules popup and completes the caller's task as soon as hiding starts, without waiting
 * for the hide to finish. Awake subscribes to the popup's event, Show arms a fresh completion
 * source for it, and OnDestroy undoes the subscription.
 */
#include "albums/ui/popups/UIAlbumRulesPopup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace brevok::App::Albums::UI {

void UIAlbumRulesPopup::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAlbumRulesPopup>(registry, std::string(POPUP_NAME));
}

void UIAlbumRulesPopup::Awake() {
    _uiPopup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    if (platform::Popup* popup = _uiPopup.Get()) {
        _hideStarted = popup->HideStarted.Subscribe([this] {
            if (_showCompletionSource.has_value()) {
                _showCompletionSource->TrySetResult();
            }
        });
    }
}

void UIAlbumRulesPopup::OnDestroy() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->HideStarted.Unsubscribe(_hideStarted);
    }
    // Only a wait whose hide never started is still open here, and it ends as cancelled; a
    // completed one keeps its result.
    if (_showCompletionSource.has_value()) {
        _showCompletionSource->TrySetCanceled();
    }
}

platform::Task<void> UIAlbumRulesPopup::Show() {
    if (_showCompletionSource.has_value()) {
        _showCompletionSource->TrySetCanceled();
    }
    _showCompletionSource.emplace();
    platform::Task<void> shown = _showCompletionSource->Task();
    GetGameObject().SetActive(true);
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    } else {
        // No Popup means no HideStarted, so the caller is released immediately.
        _showCompletionSource->TrySetResult();
    }
    return shown;
}

}  // namespace brevok::App::Albums::UI
