/*
 * Holds the parts of the wheel popup around the spin itself: the button row, the chasing lights,
 * the pity bar, the jackpot hoop and the turning glow. Each part gets its template fields through
 * Register and reacts to popup and spin callbacks, to service events or to the frame update. The
 * parts don't call each other. The button row keeps a spinning flag that holds back button changes
 * from service events until the reward is claimed. Tweens and subscriptions refer to their widget,
 * so they are ended when it is destroyed.
 */
#include "daily/lucky_wheel/ui/UILuckyWheelWidgets.h"

#include <algorithm>

#include "daily/lucky_wheel/config/LuckyWheelSpinAnimationConfig.h"
#include "daily/lucky_wheel/rewards/LuckyWheelPityService.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyController.h"
#include "daily/lucky_wheel/tickets/WheelSpinsFreeResetService.h"
#include "daily/lucky_wheel/tickets/WheelTicketsDailyService.h"
#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "menu/shell/UIHideByBackButton.h"
#include "platform/core/Clock.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::App::LuckyWheel::UI {
namespace {

constexpr float CloseIconFadeSeconds = 0.1f;
constexpr std::string_view ValueParameter = "VALUE";

void SetShown(platform::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// For a component reference the whole object that carries it is switched, not just the component.
// An empty reference is skipped, so template fields may be left unset.
template <class T>
void SetShown(const platform::Ref<T>& ref, bool shown) {
    if (T* target = ref.Get()) {
        SetShown(&target->GetGameObject(), shown);
    }
}

// This plain overload is preferred to the template for object references, which already name the
// object to switch.
void SetShown(const platform::Ref<platform::GameObject>& ref, bool shown) {
    SetShown(ref.Get(), shown);
}

}  // namespace

void UILuckyWheelSwitchButtonsWidget::Register(platform::ComponentRegistry& registry,
                                               platform::di::ComponentInjectors& injectors) {
    using W = UILuckyWheelSwitchButtonsWidget;
    injectors.Register<W>(registry, "UILuckyWheelSwitchButtonsWidget")
        .Field("spinButton", &W::_spinButton)
        .Field("getTicketsButton", &W::_getTicketsButton)
        .Field("skipButton", &W::_skipButton)
        .Field("uiHideByBackButton", &W::_uiHideByBackButton)
        .Field("closeIconCanvasGroup", &W::_closeIconCanvasGroup)
        .Field("currenciesCanvasGroup", &W::_currenciesCanvasGroup)
        .Field("priceObject", &W::_priceObject)
        .Field("freeLabelObject", &W::_freeLabelObject)
        .Field("spinPriceText", &W::_spinPriceText)
        .Field("freeSpinTimerObject", &W::_freeSpinTimerObject)
        .Field("freeSpinTimerWidget", &W::_freeSpinTimerWidget);
}

void UILuckyWheelSwitchButtonsWidget::Construct(WheelSpinsCurrencyController& currency,
                                                WheelTicketsDailyService& tickets,
                                                WheelSpinsFreeResetService& freeReset,
                                                platform::TweenManager& tweens) {
    _currency = &currency;
    _tickets = &tickets;
    _freeReset = &freeReset;
    _tweens = &tweens;
}

// The widget can be destroyed without a hide callback first, so the subscriptions, whose handlers
// capture this, are dropped here as well. Unsubscribe does nothing the second time.
void UILuckyWheelSwitchButtonsWidget::OnDestroy() {
    Unsubscribe();
    if (_tweens != nullptr) {
        _tweens->Kill(platform::TweenTag(this));
    }
}

// Sets the idle state of the row from the services. It doesn't look at _isSpinning, so event
// handlers must check the flag first; otherwise a balance change would hide the skip button in
// mid-spin.
void UILuckyWheelSwitchButtonsWidget::SwitchButtons() {
    if (_currency == nullptr || _tickets == nullptr) {
        return;
    }
    const bool free = _tickets->CanClaimFree();
    // A free claim allows a spin even when the currency doesn't cover the cost. In that case the
    // free label replaces both the price and the timer.
    const bool canSpin = free || _currency->CanSpin();
    SetShown(_spinButton, canSpin);
    SetShown(_getTicketsButton, !canSpin);
    SetShown(_skipButton, false);
    SetShown(_freeLabelObject, free);
    SetShown(_priceObject, !free);
    SetShown(_freeSpinTimerObject, !free);
}

// Clears the flag left by a spin whose reward callback never came, then draws the current state
// before listening for changes. Back and close stay blocked until OnShowFinished.
void UILuckyWheelSwitchButtonsWidget::OnShowStarted() {
    _isSpinning = false;
    SetBackAndCloseBlocked(true);
    if (platform::Text* price = _spinPriceText.Get(); price != nullptr && _currency != nullptr) {
        price->SetText(std::to_string(_currency->SpinCost()));
    }
    if (Store::UILocalizedTimerWidget* timer = _freeSpinTimerWidget.Get();
        timer != nullptr && _freeReset != nullptr) {
        timer->SetData(_freeReset->TimeOut());
    }
    SwitchButtons();
    Subscribe();
}

void UILuckyWheelSwitchButtonsWidget::OnShowFinished() {
    SetBackAndCloseBlocked(false);
    // Sets the icon straight to full, since a spin that never reached OnRewardClaimed would have
    // left it faded out.
    if (platform::CanvasGroup* icon = _closeIconCanvasGroup.Get()) {
        icon->SetAlpha(1.0f);
    }
}

void UILuckyWheelSwitchButtonsWidget::OnHideStarted() {
    // From here on, service events no longer change the buttons; the next OnShowStarted draws them
    // afresh and subscribes again.
    Unsubscribe();
    SetBackAndCloseBlocked(true);
}

void UILuckyWheelSwitchButtonsWidget::OnSpinAnimationStarted() {
    // Set before anything else, so that currency and claim events during the spin leave the row
    // alone.
    _isSpinning = true;
    SetShown(_skipButton, true);
    if (platform::Button* skip = _skipButton.Get()) {
        skip->SetInteractable(true);
    }
    SetShown(_spinButton, false);
    SetShown(_getTicketsButton, false);
    // Nothing here brings the timer back; SwitchButtons does so after the claim, if no free spin
    // is available.
    SetShown(_freeSpinTimerObject, false);
    if (platform::CanvasGroup* currencies = _currenciesCanvasGroup.Get()) {
        currencies->SetInteractable(false);
    }
    SetBackAndCloseBlocked(true);
    FadeCloseIcon(0.0f);
}

// The wheel has stopped but the reward isn't claimed yet: the skip button stays visible without
// reacting, and closing stays blocked until OnRewardClaimed.
void UILuckyWheelSwitchButtonsWidget::OnSpinAnimationCompleted(int) {
    if (platform::Button* skip = _skipButton.Get()) {
        skip->SetInteractable(false);
    }
}

void UILuckyWheelSwitchButtonsWidget::OnRewardClaimed(int) {
    _isSpinning = false;
    if (platform::CanvasGroup* currencies = _currenciesCanvasGroup.Get()) {
        currencies->SetInteractable(true);
    }
    SetBackAndCloseBlocked(false);
    FadeCloseIcon(1.0f);
    // Catches up with the currency and claim changes that the handlers ignored while the flag was
    // set.
    SwitchButtons();
}

void UILuckyWheelSwitchButtonsWidget::Subscribe() {
    // The flag prevents double subscriptions. All three services must be present, which is why
    // Unsubscribe can use them without null checks once the flag is set.
    if (_subscribed || _currency == nullptr || _tickets == nullptr || _freeReset == nullptr) {
        return;
    }
    _subscribed = true;
    _amountChanged = _currency->AmountChanged.Subscribe([this](int) {
        if (!_isSpinning) {
            SwitchButtons();
        }
    });
    _claimsChanged = _tickets->ClaimsChanged.Subscribe([this] {
        if (!_isSpinning) {
            SwitchButtons();
        }
    });
    // Unlike the other two handlers, this one runs during a spin too: it only hands the timer a
    // new time and doesn't change what is shown.
    _timerLaunched = _freeReset->TimerLaunched.Subscribe([this](app::DateTime time) {
        if (Store::UILocalizedTimerWidget* timer = _freeSpinTimerWidget.Get()) {
            timer->SetData(time);
        }
    });
}

void UILuckyWheelSwitchButtonsWidget::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    _currency->AmountChanged.Unsubscribe(_amountChanged);
    _tickets->ClaimsChanged.Unsubscribe(_claimsChanged);
    _freeReset->TimerLaunched.Unsubscribe(_timerLaunched);
}

void UILuckyWheelSwitchButtonsWidget::SetBackAndCloseBlocked(bool blocked) {
    if (Menu::UIHideByBackButton* hider = _uiHideByBackButton.Get()) {
        hider->SetDisableState(blocked);
    }
}

void UILuckyWheelSwitchButtonsWidget::FadeCloseIcon(float to) {
    platform::CanvasGroup* icon = _closeIconCanvasGroup.Get();
    if (icon == nullptr) {
        return;
    }
    if (_tweens == nullptr) {
        icon->SetAlpha(to);
        return;
    }
    // Ends a fade still running under the same tag; otherwise the fade-out and fade-in could both
    // write the alpha. OnDestroy uses this tag too.
    _tweens->Kill(platform::TweenTag(this));
    platform::UiTween::Fade(*_tweens, *icon, to, CloseIconFadeSeconds).SetId(this);
}

void UILuckyWheelLightsWidget::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILuckyWheelLightsWidget>(registry, "UILuckyWheelLightsWidget")
        .Field("lightTransforms", &UILuckyWheelLightsWidget::_lightTransforms);
}

void UILuckyWheelLightsWidget::Construct(const LuckyWheelSpinAnimationConfig& config,
                                         platform::TweenManager& tweens) {
    _animationDuration = config._lightsAnimationDuration;
    _maxScale = config._lightMaxScale;
    _nextLightStartFactor = config._nextLightStartFactor;
    _tweens = &tweens;
}

// Builds two lists that run parallel to _lightTransforms. An unset light still gets an empty group
// and a scale of 1, so that one index fits all three lists. Scales are read here, before a blink
// can change them.
void UILuckyWheelLightsWidget::Awake() {
    _lightCanvasGroups.clear();
    _originalScales.clear();
    for (auto& light : _lightTransforms) {
        platform::GameObject* object = light.Get();
        platform::CanvasGroup* group = nullptr;
        if (object != nullptr) {
            group = object->GetComponent<platform::CanvasGroup>();
            // The blink fades through a canvas group, so a light without one gets it here.
            if (group == nullptr) {
                group = &object->AddComponent<platform::CanvasGroup>();
            }
            group->SetAlpha(0.0f);
        }
        _lightCanvasGroups.emplace_back(group);
        _originalScales.push_back(object != nullptr ? object->GetTransform().LocalScale()
                                                    : glm::vec2{1.0f, 1.0f});
    }
}

void UILuckyWheelLightsWidget::OnDestroy() {
    // Blinks are sequences of their own, outside the chase, so killing the chase doesn't end them;
    // the tag kill below does.
    _lightsSequence.Kill();
    if (_tweens != nullptr) {
        _tweens->Kill(platform::TweenTag(this));
    }
}

void UILuckyWheelLightsWidget::OnShowStarted() {
    StartChase();
}

void UILuckyWheelLightsWidget::TestLightsAnimation() {
    StartChase();
}

// Starts one endless round over the lights. The old chase goes first, or a second show would run
// two at once; blinks already under way may finish.
void UILuckyWheelLightsWidget::StartChase() {
    _lightsSequence.Kill();
    if (_tweens == nullptr || _lightTransforms.empty()) {
        return;
    }
    platform::Sequence chase = _tweens->NewSequence();
    for (std::size_t i = 0; i < _lightTransforms.size(); ++i) {
        chase.AppendCallback([this, i] { Blink(i); });
        // The wait sets the overlap: with a duration of 0.6 s and a factor of 0.5, a light starts
        // every 0.3 s, so the next begins as the last is brightest. Ten lights then make a round
        // of 3 s.
        chase.AppendInterval(_animationDuration * _nextLightStartFactor);
    }
    chase.SetLoops(-1, platform::LoopType::Restart);
    _lightsSequence = chase;
}

void UILuckyWheelLightsWidget::Blink(std::size_t light) {
    // The bounds checks also cover a call before Awake, when the group list is still empty. Once a
    // group is found, the scale index is valid, because Awake fills both lists together.
    platform::GameObject* object = light < _lightTransforms.size() ? _lightTransforms[light].Get() : nullptr;
    platform::CanvasGroup* group =
        light < _lightCanvasGroups.size() ? _lightCanvasGroups[light].Get() : nullptr;
    if (object == nullptr || group == nullptr || _tweens == nullptr) {
        return;
    }
    const float half = _animationDuration / 2.0f;
    const glm::vec2 original = _originalScales[light];
    platform::Sequence blink = _tweens->NewSequence();
    // Join runs the scaling alongside the fade appended before it: half the duration to grow and
    // light up, half to shrink and go dark.
    blink.Append(platform::UiTween::Fade(*_tweens, *group, 1.0f, half));
    // Scaling from the stored original, not the current scale, keeps a light from growing further
    // with each round.
    blink.Join(platform::UiTween::Scale(*_tweens, object->GetTransform(), original * _maxScale, half));
    blink.Append(platform::UiTween::Fade(*_tweens, *group, 0.0f, half));
    blink.Join(platform::UiTween::Scale(*_tweens, object->GetTransform(), original, half));
    blink.SetId(this);
}

void UILuckyWheelPityWidget::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    using W = UILuckyWheelPityWidget;
    injectors.Register<W>(registry, "UILuckyWheelPityWidget")
        .Field("fillImage", &W::_fillImage)
        .Field("fillDuration", &W::_fillDuration)
        .Field("textLocalize", &W::_textLocalize)
        .Field("spinsLeftLocalizedString", &W::_spinsLeftLocalizedString)
        .Field("nextSpinLocalizedString", &W::_nextSpinLocalizedString)
        .Field("highlightObjects", &W::_highlightObjects);
}

void UILuckyWheelPityWidget::Construct(LuckyWheelPityService& pity, platform::TweenManager& tweens) {
    _pity = &pity;
    _tweens = &tweens;
}

void UILuckyWheelPityWidget::OnHideStarted() {
    // The fill stays where the tween left it; the next UpdateView brings it to the current
    // progress.
    _fillTween.Kill();
}

void UILuckyWheelPityWidget::OnDestroy() {
    _fillTween.Kill();
}

void UILuckyWheelPityWidget::UpdateView(bool animated) {
    if (_pity == nullptr) {
        return;
    }
    // Must come before the fill is set, animated or not, as a tween still running would overwrite
    // the new amount.
    _fillTween.Kill();
    const float target = _pity->Progress();
    if (platform::Image* fill = _fillImage.Get()) {
        // Without a tween manager an animated update falls back to setting the amount at once.
        if (animated && _tweens != nullptr) {
            _fillTween = platform::UiTween::Fill(*_tweens, *fill, target, _fillDuration);
        } else {
            fill->SetFillAmount(target);
        }
    }
    const int spinsLeft = _pity->SpinsLeft();
    if (platform::Text* text = _textLocalize.Get()) {
        // Both 1 and 0 spins left use the next-spin text; from 2 on, the counting text is used.
        // The number is passed in either case.
        text->SetTerm(spinsLeft < 2 ? _nextSpinLocalizedString : _spinsLeftLocalizedString,
                      {{std::string(ValueParameter), std::to_string(spinsLeft)}});
    }
    const bool highlighted = _pity->IsHighlighted();
    for (auto& object : _highlightObjects) {
        SetShown(object, highlighted);
    }
}

void UILuckyWheelHoopWidget::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILuckyWheelHoopWidget>(registry, "UILuckyWheelHoopWidget")
        .Field("wheelItemRectTransforms", &UILuckyWheelHoopWidget::_wheelItemRectTransforms)
        .Field("wheelHoopRectTransform", &UILuckyWheelHoopWidget::_wheelHoopRectTransform);
}

// Turns the hoop to the angle of the first jackpot sector; later jackpots are ignored. With no
// jackpot the hoop keeps its angle.
void UILuckyWheelHoopWidget::OnRewardsSet(std::span<const LuckyWheelSectorRewards> rewards) {
    const auto jackpot =
        std::find_if(rewards.begin(), rewards.end(), [](const LuckyWheelSectorRewards& entry) {
            return entry.Sector != nullptr && entry.Sector->IsJackpot();
        });
    if (jackpot == rewards.end()) {
        return;
    }
    // The place in the rewards list is used as the index of the wheel item, so both lists must
    // have the same order. A jackpot at place 3 takes the angle of item 3, and a place beyond the
    // items leaves the hoop alone.
    const auto position = static_cast<std::size_t>(jackpot - rewards.begin());
    platform::GameObject* hoop = _wheelHoopRectTransform.Get();
    platform::GameObject* item =
        position < _wheelItemRectTransforms.size() ? _wheelItemRectTransforms[position].Get() : nullptr;
    if (hoop != nullptr && item != nullptr) {
        hoop->GetTransform().SetLocalRotation(item->GetTransform().LocalRotation());
    }
}

void UILuckyWheelFxWidget::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILuckyWheelFxWidget>(registry, "UILuckyWheelFxWidget")
        .Field("fxGlow", &UILuckyWheelFxWidget::_fxGlow)
        .Field("degreesPerSecond", &UILuckyWheelFxWidget::_degreesPerSecond)
        .Field("glowAnimationSpeed", &UILuckyWheelFxWidget::_glowAnimationSpeed);
}

void UILuckyWheelFxWidget::Update() {
    platform::GameObject* glow = _fxGlow.Get();
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    if (glow == nullptr || ui == nullptr) {
        return;
    }
    platform::Transform& transform = glow->GetTransform();
    // Scaling by the frame's time keeps the turning rate independent of the frame rate: 30 degrees
    // per second at speed 1 adds 0.6 degrees in a 0.02 s frame.
    transform.SetLocalRotation(transform.LocalRotation() +
                               _degreesPerSecond * _speed * ui->Loop().GetClock().DeltaTime());
}

}  // namespace brevok::App::LuckyWheel::UI
