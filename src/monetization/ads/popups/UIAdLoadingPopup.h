// The plain pre-ad popup ("UIAdLoadingPopup"): it covers the screen for the minimum display time,
// then lets the interstitial start while it stays up behind it until its token is cancelled.
// Parts: a Popup on the same object.
#pragma once

#include "platform/async/CancellationRegistration.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Popup;
}

namespace brevok::Modules::Ads {

class UIAdLoadingPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIAdLoadingPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Shows the popup and ends after duration seconds of game time (not cancellable); the popup
    // then stays until token is cancelled. Ends canceled when the popup is destroyed first.
    platform::Task<> Show(float duration, platform::CancellationToken token);
    void Hide();
    [[nodiscard]] platform::Popup* Container() const { return _uiContainer.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override { _destroyed.Cancel(); }

private:
    platform::Ref<platform::Popup> _uiContainer;
    platform::CancellationTokenSource _destroyed;
    platform::CancellationRegistration _hideOnCancel;
};

}  // namespace brevok::Modules::Ads
