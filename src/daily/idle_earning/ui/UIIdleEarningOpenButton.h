// The main menu's idle earning button: shown while the feature is open, with a claim notifier and
// a caption that runs across its container. A tap opens the idle popup as "click". Fields:
// showHideCanvasGroup, button, notifier, captionText, captionRect, containerRect, scrollSpeed,
// pauseFactor, minPause, maxPause.
#pragma once

#include "menu/ui_kit/UIBaseSecondaryButton.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Clock;
class RectTransform;
class Text;
}  // namespace platform

namespace brevok::IdleEarning {

class IdleEarningAvailableStateProvider;
class IdleEarningRewardsService;
class IdleEarningViewController;
class UIIdleEarningNotifierWidget;

// One run of the caption: from x = HalfTravel to -HalfTravel over Duration, then a Pause.
struct CaptionMarquee {
    float HalfTravel = 0.0f;
    float Duration = 0.0f;
    float Pause = 0.0f;

    [[nodiscard]] static CaptionMarquee Compute(float captionWidth, float containerWidth, float scrollSpeed,
                                                float pauseFactor, float minPause, float maxPause);
    // The caption's x after time seconds of the looping run.
    [[nodiscard]] float PositionAt(double time) const;
};

class UIIdleEarningOpenButton final : public UIKit::UIBaseSecondaryButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IdleEarningAvailableStateProvider& available, IdleEarningViewController& view,
                   IdleEarningRewardsService& rewards, platform::Clock& clock);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void EnableWork();
    void StartCaption();
    void UpdateNotifier();

    platform::Ref<platform::Button> _button;
    platform::Ref<UIIdleEarningNotifierWidget> _notifier;
    platform::Ref<platform::Text> _captionText;
    platform::Ref<platform::RectTransform> _captionRect;
    platform::Ref<platform::RectTransform> _containerRect;
    float _scrollSpeed = 120.0f;
    float _pauseFactor = 0.3f;
    float _minPause = 0.4f;
    float _maxPause = 4.0f;

    IdleEarningAvailableStateProvider* _available = nullptr;
    IdleEarningViewController* _view = nullptr;
    IdleEarningRewardsService* _rewards = nullptr;
    platform::Clock* _clock = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
    bool _captionRunning = false;
    double _captionTime = 0.0;
    CaptionMarquee _marquee;
    platform::SubscriptionId _availableChanged = 0;
    platform::SubscriptionId _updated = 0;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::IdleEarning
