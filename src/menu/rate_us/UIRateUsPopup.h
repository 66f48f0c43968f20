// The rate-us popup ("UIRateUsPopup"): a star slider ("panel/stars", 0 to 5; a value becomes the
// next whole star), the rate button ("panel/rate", usable from one star) with its disabled look
// ("panel/rate_disabled"), and the close overlay (UIRateUsCloseButton on "overlay"), which fades in
// after its delay and closes without a rating. When the popup has hidden, the callback gets whether
// the player rated and the slider's stars.
#pragma once

#include <functional>
#include <string>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
class CanvasGroup;
class Popup;
class TweenManager;
}  // namespace platform

namespace brevok::Menu {

class UIHideByBackButton;

class UIRateUsPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIRateUsPopup";
    static constexpr int MaxStars = 5;
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Show(int estimateOnOpen, std::string placement, bool immediately,
              std::function<void(bool isRated, int rating)> closed);
    // The slider rule: the value becomes the next whole star, the rate button usable from one star.
    void SetSliderValue(float value);
    [[nodiscard]] float SliderValue() const { return _sliderValue; }
    [[nodiscard]] bool IsRateInteractable() const;
    void Rate();
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowStars();
    void Finish();

    platform::Ref<platform::Popup> _popup;
    platform::Ref<platform::Button> _rateButton;
    platform::Ref<platform::GameObject> _rateButtonDisabled;
    std::function<void(bool, int)> _closed;
    float _sliderValue = 0.0f;
    bool _isRated = false;
    platform::SubscriptionId _rateClicked = 0;
    platform::SubscriptionId _hidden = 0;
    std::vector<std::pair<platform::Ref<platform::Button>, platform::SubscriptionId>> _stars;
};

// The full-screen overlay that closes the popup: at show it is transparent and not usable, and the
// back button cannot hide the popup; after showDelay (at once when immediately) it fades in over
// showDuration, then both work. When the popup starts hiding it fades out over hideDuration.
class UIRateUsCloseButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::TweenManager& tweens) { _tweens = &tweens; }

    void Show(bool immediately);
    [[nodiscard]] bool IsInteractable() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetOpen(bool open);

    platform::TweenManager* _tweens = nullptr;
    platform::Ref<UIRateUsPopup> _popup;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Button> _button;
    platform::Ref<UIHideByBackButton> _hideByBackButton;
    float _showDelay = 1.5f;
    float _showDuration = 0.3f;
    float _hideDuration = 0.2f;
    platform::SubscriptionId _clicked = 0;
    platform::SubscriptionId _hiding = 0;
};

}  // namespace brevok::Menu
