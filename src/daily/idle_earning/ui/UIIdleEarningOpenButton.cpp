/*
 * Runs the menu button that opens the idle popup, together with its notifier and scrolling
 * caption. Injection and enabling may come in either order, and whichever comes second starts the
 * work. Click and reward subscriptions last while the button is enabled, but the availability
 * subscription lasts until destruction. The caption's geometry is computed once per start, and
 * each Update then derives the position from accumulated time.
 */
#include "daily/idle_earning/ui/UIIdleEarningOpenButton.h"

#include <algorithm>
#include <cmath>

#include "daily/idle_earning/IdleEarningAvailableStateProvider.h"
#include "daily/idle_earning/IdleEarningRewardsService.h"
#include "daily/idle_earning/IdleEarningViewController.h"
#include "daily/idle_earning/ui/UIIdleEarningWidgets.h"
#include "platform/core/Clock.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace brevok::IdleEarning {

// Half of each width added together is the distance between centres at which the caption just
// clears the container. With widths 200 and 300, speed 100, factor 0.3 and pause limits 0.4 to 4,
// HalfTravel is 250, Duration is 500 / 100 = 5 and Pause is 1.5.
CaptionMarquee CaptionMarquee::Compute(float captionWidth, float containerWidth, float scrollSpeed,
                                       float pauseFactor, float minPause, float maxPause) {
    CaptionMarquee marquee;
    marquee.HalfTravel = captionWidth / 2.0f + containerWidth / 2.0f;
    // A speed of zero or less gives Duration 0, which PositionAt treats as no movement, and avoids
    // a division by zero.
    marquee.Duration = scrollSpeed > 0.0f ? 2.0f * marquee.HalfTravel / scrollSpeed : 0.0f;
    // std::clamp needs its lower bound not to exceed the upper; the inner max ensures that, so
    // limits of 2 and 1 give a pause of 2.
    marquee.Pause = std::clamp(marquee.Duration * pauseFactor, minPause, std::max(minPause, maxPause));
    return marquee;
}

// With HalfTravel 250, Duration 5 and Pause 1.5 the period is 6.5: time 2.5 gives 0, time 6 falls
// in the pause and gives -250, and time 6.5 wraps back to 250.
float CaptionMarquee::PositionAt(double time) const {
    const double period = static_cast<double>(Duration) + static_cast<double>(Pause);
    // Leaves early before fmod by zero or division by a zero Duration.
    if (period <= 0.0 || Duration <= 0.0f) {
        return -HalfTravel;
    }
    // Negative time counts as the start of the run.
    const double inRun = std::fmod(std::max(0.0, time), period);
    if (inRun >= Duration) {
        return -HalfTravel;
    }
    return HalfTravel - 2.0f * HalfTravel * static_cast<float>(inRun / Duration);
}

void UIIdleEarningOpenButton::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIIdleEarningOpenButton>(registry, "UIIdleEarningOpenButton");
    // The base's fields are registered on the same registration, ahead of this class's own.
    RegisterFields(registration);
    registration.Field("button", &UIIdleEarningOpenButton::_button)
        .Field("notifier", &UIIdleEarningOpenButton::_notifier)
        .Field("captionText", &UIIdleEarningOpenButton::_captionText)
        .Field("captionRect", &UIIdleEarningOpenButton::_captionRect)
        .Field("containerRect", &UIIdleEarningOpenButton::_containerRect)
        .Field("scrollSpeed", &UIIdleEarningOpenButton::_scrollSpeed)
        .Field("pauseFactor", &UIIdleEarningOpenButton::_pauseFactor)
        .Field("minPause", &UIIdleEarningOpenButton::_minPause)
        .Field("maxPause", &UIIdleEarningOpenButton::_maxPause);
}

void UIIdleEarningOpenButton::Construct(IdleEarningAvailableStateProvider& available,
                                        IdleEarningViewController& view, IdleEarningRewardsService& rewards,
                                        platform::Clock& clock) {
    _available = &available;
    _view = &view;
    _rewards = &rewards;
    _clock = &clock;
    _isInjected = true;
    // Kept through OnDisable, so an availability change still reaches a disabled button.
    _availableChanged = _available->AvailableStateChanged.Subscribe(
        [this](bool isAvailable) { ChangeActiveState(isAvailable, false); });
    // OnEnable may have run before injection and skipped its work; this makes up for it.
    if (_isEnabled) {
        EnableWork();
    }
}

void UIIdleEarningOpenButton::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        EnableWork();
    }
}

void UIIdleEarningOpenButton::EnableWork() {
    // Dropping the old id first keeps a repeated call from leaving two handlers, which for the
    // click would open the popup twice.
    _rewards->IdleRewardsUpdated.Unsubscribe(_updated);
    _updated = _rewards->IdleRewardsUpdated.Subscribe(
        [this](int, const std::vector<project::Rewards::RewardEntityData>&) { UpdateNotifier(); });
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
        _clicked = button->Clicked.Subscribe(
            [this] { _view->ShowIdleEarningPopup(EIdleEarningRequestPlacement::CLICK, {}); });
    }
    // The events report changes only, so the current state and notifier are read here to catch up
    // on what was missed while disabled.
    ChangeActiveState(_available->IsAvailableState(), false);
    UpdateNotifier();
    StartCaption();
}

void UIIdleEarningOpenButton::OnDisable() {
    _isEnabled = false;
    _captionRunning = false;
    // Without injection nothing was subscribed and _rewards is still null.
    if (!_isInjected) {
        return;
    }
    _rewards->IdleRewardsUpdated.Unsubscribe(_updated);
    _updated = 0;
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    _clicked = 0;
}

void UIIdleEarningOpenButton::OnDestroy() {
    if (_isInjected) {
        _available->AvailableStateChanged.Unsubscribe(_availableChanged);
        _availableChanged = 0;
    }
}

void UIIdleEarningOpenButton::UpdateNotifier() {
    if (UIIdleEarningNotifierWidget* notifier = _notifier.Get()) {
        notifier->UpdateContent(_rewards->CanClaimIdleReward());
    }
}

void UIIdleEarningOpenButton::StartCaption() {
    // Cleared first so that each early return below leaves the caption at rest.
    _captionRunning = false;
    platform::Text* text = _captionText.Get();
    platform::RectTransform* caption = _captionRect.Get();
    platform::RectTransform* container = _containerRect.Get();
    if (text == nullptr || caption == nullptr || container == nullptr || text->DisplayedText().empty()) {
        return;
    }
    // The width is measured here once; text changed later takes effect at the next start.
    _marquee = CaptionMarquee::Compute(text->Measure().x, container->Size().x, _scrollSpeed, _pauseFactor,
                                       _minPause, _maxPause);
    _captionTime = 0.0;
    // Only x is driven; y keeps its layout value.
    caption->SetAnchoredPosition({_marquee.HalfTravel, caption->AnchoredPosition().y});
    _captionRunning = true;
}

void UIIdleEarningOpenButton::Update() {
    if (!_captionRunning || _clock == nullptr) {
        return;
    }
    platform::RectTransform* caption = _captionRect.Get();
    // The caption may be gone while the button lives on; the run then stops instead of looking it
    // up each frame.
    if (caption == nullptr) {
        _captionRunning = false;
        return;
    }
    _captionTime += _clock->DeltaTime();
    caption->SetAnchoredPosition({_marquee.PositionAt(_captionTime), caption->AnchoredPosition().y});
}

}  // namespace brevok::IdleEarning
