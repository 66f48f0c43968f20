/*
 * Wakes and shows the popup, waits out the display time, then leaves hiding to the caller's token.
 */
#include "monetization/ads/popups/UIAdLoadingPopup.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace brevok::Modules::Ads {

void UIAdLoadingPopup::Register(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAdLoadingPopup>(registry, POPUP_NAME);
}

void UIAdLoadingPopup::Awake() {
    _uiContainer = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
}

platform::Task<> UIAdLoadingPopup::Show(float duration, platform::CancellationToken token) {
    // A popup spawns hidden and inactive: waking it finds its parts first.
    GetGameObject().SetActive(true);
    if (platform::Popup* popup = _uiContainer.Get()) {
        popup->Show();
    }
    // Waits on the popup's own destroy token, so a destroyed popup ends the wait here and the line
    // below never touches it.
    co_await platform::Delay(duration, platform::DelayType::Scaled, _destroyed.Token());
    // Kept in a member because the cancel is expected after Show has ended.
    _hideOnCancel = token.Register([this] { Hide(); });
}

void UIAdLoadingPopup::Hide() {
    if (platform::Popup* popup = _uiContainer.Get()) {
        popup->Hide();
    }
}

}  // namespace brevok::Modules::Ads
