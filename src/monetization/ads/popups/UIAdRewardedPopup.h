// The rewarded pre-ad popup ("UIAdRewardedPopup"): it announces the soft reward as "+N" and runs
// its fill bar from empty to full over the show duration (linear); when the bar is full the
// interstitial may start, and the popup stays behind it until its token is cancelled. Parts: a
// Popup on the same object; fields "fillBar" (an Image) and "softRewardText" (a Text).
#pragma once

#include <optional>

#include "platform/async/CancellationRegistration.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class Popup;
class Text;
}  // namespace platform

namespace brevok::Modules::Ads {

class UIAdRewardedPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIAdRewardedPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Shows the popup and ends when the fill bar is full; the popup then stays until token is
    // cancelled. Ends canceled when the popup is destroyed first.
    platform::Task<> Show(float showDuration, int softReward, platform::CancellationToken token);
    void Hide();

    [[nodiscard]] platform::Popup* Container() const { return _uiContainer.Get(); }
    [[nodiscard]] platform::Image* FillBar() const { return _fillBar.Get(); }
    [[nodiscard]] platform::Text* SoftRewardText() const { return _softRewardText.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShowStarted();
    void KillFill();

    platform::Ref<platform::Popup> _uiContainer;
    platform::Ref<platform::Image> _fillBar;
    platform::Ref<platform::Text> _softRewardText;
    float _showDuration = 0.0f;
    int _softReward = 0;
    std::optional<platform::TaskCompletionSource<void>> _filled;
    platform::CancellationTokenSource _destroyed;
    platform::CancellationRegistration _hideOnCancel;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Modules::Ads
