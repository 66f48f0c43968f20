/*
 * Runs one showing of a reward batch from card creation to clean-up, driven by the events of the
 * Popup component. Show fills _cards and opens the popup; the end of its opening leads, directly
 * or through the gift box, to ShowRewards, which starts the reveal routine. The routine and the
 * speed-up button share _animationSpeed, so a tap affects the wait already running. _isRevealing
 * and the double widget's paying state together decide whether the popup may be closed. Hiding
 * first runs the caller's callback, then refreshes the currencies and returns the cards through
 * Clear, which also starts each new Show.
 */
#include "economy/rewards/ui/UIRewardsPopup.h"

#include <algorithm>
#include <utility>

#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/rewards/ui/BaseUIRewardEntity.h"
#include "economy/rewards/ui/UIDoubleRewardsWidget.h"
#include "economy/rewards/ui/UIInfoRewardsWidget.h"
#include "economy/rewards/ui/UIRewardFactory.h"
#include "economy/rewards/ui/UIRewardsScrollView.h"
#include "economy/rewards/ui/UIRewardsSourceWidget.h"
#include "menu/shell/UIHideByBackButton.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/View.h"
#include "services/audio/AudioWrapper.h"
#include "services/vibrations/EVibrationId.h"
#include "services/vibrations/VibrationsController.h"

namespace project::Rewards {
namespace {

// These are the types whose RewardId OnHideFinished looks up as a currency id.
bool IsCurrency(ERewardType type) {
    return type == ERewardType::CURRENCY || type == ERewardType::CURRENCY_BY_LEVEL;
}

// Gives an empty Ref when the part is not there. Users of these parts test Get() for null, so a
// popup built without, say, a scroll view skips that step and still works.
template <class T>
platform::Ref<T> FindInChildren(platform::GameObject& root) {
    return platform::Ref<T>(root.GetComponentInChildren<T>(true));
}

}  // namespace

void UIRewardsPopup::Register(platform::ComponentRegistry& registry,
                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRewardsPopup>(registry, POPUP_NAME)
        .Field("delayBetweenRewardsShowing", &UIRewardsPopup::_delayBetweenRewardsShowing);
}

void UIRewardsPopup::Construct(Dravik::Vibrations::VibrationsController& vibrations,
                               Quenby::Currencies::CurrencyManager& currencies, RewardsConfigs& configs) {
    _vibrationsController = &vibrations;
    _currencyManager = &currencies;
    // Copied by value, so later changes to the configs do not reach a popup that is already
    // constructed.
    _speedUpConfigs = configs.RewardsPopupSpeedUpConfigs;

    platform::GameObject& root = GetGameObject();
    _uiContainer = platform::Ref<platform::Popup>(root.GetComponent<platform::Popup>());
    _hideByBackButton = platform::Ref<brevok::Menu::UIHideByBackButton>(
        root.GetComponent<brevok::Menu::UIHideByBackButton>());
    _doubleRewardsWidget = FindInChildren<UIDoubleRewardsWidget>(root);
    _rewardsSourceWidget = FindInChildren<UIRewardsSourceWidget>(root);
    _factory = FindInChildren<UIRewardFactory>(root);
    _scrollView = FindInChildren<UIRewardsScrollView>(root);
    _infoRewardsWidget = FindInChildren<UIInfoRewardsWidget>(root);
    _confetti = platform::Ref<platform::GameObject>(root.Find("confetti"));
    if (platform::GameObject* close = root.Find("panel/close")) {
        _closeButtonContainer = platform::Ref<platform::View>(close->GetComponent<platform::View>());
    }
    if (platform::GameObject* speedUp = root.Find("panel/speed_up")) {
        _speedUpButton = platform::Ref<platform::Button>(speedUp->GetComponent<platform::Button>());
    }

    if (platform::Popup* popup = _uiContainer.Get()) {
        _showStarted = popup->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _showFinished = popup->ShowFinished.Subscribe([this] { OnShowFinished(); });
        _hideStarted = popup->HideStarted.Subscribe([this] { OnHideStarted(); });
        _hideFinished = popup->HideFinished.Subscribe([this] { OnHideFinished(); });
    }
    if (platform::Button* button = _speedUpButton.Get()) {
        _speedUpClicked = button->Clicked.Subscribe([this] { OnSpeedUpClicked(); });
    }
    if (UIDoubleRewardsWidget* widget = _doubleRewardsWidget.Get()) {
        // The event's argument is ignored: UpdateCloseAvailability asks the widget again and
        // combines the answer with _isRevealing, so one place holds the rule.
        _payingChanged = widget->PayingChanged.Subscribe([this](bool) { UpdateCloseAvailability(); });
    }
    if (platform::GameObject* confetti = _confetti.Get()) {
        confetti->SetActive(false);
    }
    SetSpeedUpVisible(false);
    _cards.clear();
}

// The handlers capture this, so each subscription made in Construct has to be dropped here. The
// refs are tested again because a child or sibling may already be gone during destruction.
void UIRewardsPopup::OnDestroy() {
    if (platform::Popup* popup = _uiContainer.Get()) {
        popup->ShowStarted.Unsubscribe(_showStarted);
        popup->ShowFinished.Unsubscribe(_showFinished);
        popup->HideStarted.Unsubscribe(_hideStarted);
        popup->HideFinished.Unsubscribe(_hideFinished);
    }
    if (platform::Button* button = _speedUpButton.Get()) {
        button->Clicked.Unsubscribe(_speedUpClicked);
    }
    if (UIDoubleRewardsWidget* widget = _doubleRewardsWidget.Get()) {
        widget->PayingChanged.Unsubscribe(_payingChanged);
    }
}

void UIRewardsPopup::Show(const RewardEntityData& reward, const GiftBoxData& giftBox,
                          const DoubleRewardsData& doubleRewards, const LocalizationData& localization,
                          std::function<void()> hideStarted) {
    // The span points at the caller's reward without copying it, which is enough because the other
    // overload reads the rewards only while it runs.
    Show(std::span<const RewardEntityData>(&reward, 1), giftBox, doubleRewards, localization,
         std::move(hideStarted));
}

void UIRewardsPopup::Show(std::span<const RewardEntityData> rewards, const GiftBoxData& giftBox,
                          const DoubleRewardsData& doubleRewards, const LocalizationData& localization,
                          std::function<void()> hideStarted) {
    // Stored before Clear, which therefore must not touch the callback; otherwise an empty batch
    // would close without telling the caller.
    _hideStartedCallback = std::move(hideStarted);
    Clear();
    UIRewardFactory* factory = _factory.Get();
    if (factory != nullptr) {
        // Two passes put fragments first and keep the given order inside each group: Soft,
        // fragments, Hard becomes fragments, Soft, Hard. Rewards without a card are left out of
        // _cards and so out of the reveal.
        for (const bool fragments : {true, false}) {
            for (const RewardEntityData& reward : rewards) {
                if ((reward.RewardType == ERewardType::SKIN_FRAGMENTS) != fragments) {
                    continue;
                }
                BaseUIRewardEntity* card = nullptr;
                if (factory->TryCreate(reward, card)) {
                    _cards.push_back(card);
                }
            }
        }
    }
    platform::Popup* popup = _uiContainer.Get();
    // Also taken when the factory is missing. If the popup is open, its own hide events run the
    // callback and the clean-up, so nothing more is done here.
    if (_cards.empty()) {
        if (popup != nullptr && !popup->IsHidden()) {
            popup->Hide(true);
            return;
        }
        // A popup that never opened raises no hide: close it as a hide would.
        OnHideStarted();
        OnHideFinished();
        platform::Destroy(GetGameObject());
        return;
    }

    // From here on factory is not null, because _cards can only have been filled by it.
    if (UIDoubleRewardsWidget* widget = _doubleRewardsWidget.Get()) {
        widget->Init(doubleRewards, *factory, _cards);
    }
    if (UIInfoRewardsWidget* info = _infoRewardsWidget.Get()) {
        info->SetData(localization);
    }
    // The rows follow the cards that were made, not the rewards asked for, so a reward without a
    // card cannot open an empty row.
    const bool hasFragments = std::any_of(_cards.begin(), _cards.end(), [](BaseUIRewardEntity* card) {
        return card->GetRewardEntityData().RewardType == ERewardType::SKIN_FRAGMENTS;
    });
    const bool hasOthers = std::any_of(_cards.begin(), _cards.end(), [](BaseUIRewardEntity* card) {
        return card->GetRewardEntityData().RewardType != ERewardType::SKIN_FRAGMENTS;
    });
    factory->SetRowsVisibility(hasFragments, hasOthers);
    // Dragging stays off until the routine ends, so the player's finger does not compete with the
    // scroll that centres each card.
    if (UIRewardsScrollView* scroll = _scrollView.Get()) {
        scroll->SetManualScrollEnabled(false);
    }
    // Has to be set before the popup opens, because OnShowFinished asks this widget whether it is
    // active to choose between the gift box and the direct reveal.
    if (UIRewardsSourceWidget* source = _rewardsSourceWidget.Get()) {
        source->SetData(giftBox);
    }
    if (popup != nullptr) {
        popup->Show();
    }
}

void UIRewardsPopup::Clear() {
    // The routine is stopped before the cards go back to the pool, as it would otherwise wake up
    // and work on a list that is being emptied.
    StopRoutine(_revealRoutine);
    _revealRoutine = {};
    _isRevealing = false;
    _remainingDelay = 0.0f;
    SetSpeedUpVisible(false);
    if (UIRewardsScrollView* scroll = _scrollView.Get()) {
        scroll->ResetPosition();
    }
    if (UIRewardFactory* factory = _factory.Get()) {
        factory->Despawn(_cards);
    }
    _cards.clear();
    if (platform::GameObject* confetti = _confetti.Get()) {
        confetti->SetActive(false);
    }
}

// Locks both ways of closing for the opening and the gift box, before _isRevealing is set.
// ShowRewardsRoutine lifts the lock at its end.
void UIRewardsPopup::OnShowStarted() {
    if (brevok::Menu::UIHideByBackButton* hider = _hideByBackButton.Get()) {
        hider->SetDisableState(true);
    }
    if (platform::View* close = _closeButtonContainer.Get()) {
        close->Hide(true);
    }
}

void UIRewardsPopup::OnShowFinished() {
    UIRewardsSourceWidget* source = _rewardsSourceWidget.Get();
    if (source != nullptr && source->IsActive()) {
        // The reveal is handed over as a callback, so the cards wait until the gift box calls it.
        source->Show([this] { ShowRewards(); }, {});
    } else {
        ShowRewards();
    }
}

void UIRewardsPopup::ShowRewards() {
    // Tap count and speed start afresh for each reveal; taps from an earlier showing would
    // otherwise carry over.
    _speedUpTapsCount = 0;
    SetAnimationSpeed(DEFAULT_ANIMATION_SPEED);
    if (UIRewardsScrollView* scroll = _scrollView.Get()) {
        scroll->ResetPosition();
    }
    SetSpeedUpVisible(true);
    StopRoutine(_revealRoutine);
    // Set before the routine starts because the routine is what clears it at its end.
    _isRevealing = true;
    _revealRoutine = StartRoutine(ShowRewardsRoutine());
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(OPEN_SOUND, 1.0f);
    if (platform::GameObject* confetti = _confetti.Get()) {
        confetti->SetActive(true);
    }
    if (_vibrationsController != nullptr) {
        _vibrationsController->Vibrate(Dravik::Vibrations::EVibrationId::WARNING);
    }
}

platform::Routine UIRewardsPopup::ShowRewardsRoutine() {
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        BaseUIRewardEntity* card = _cards[i];
        // Card and scroll get the speed of this moment; a later tap reaches them through
        // SetAnimationSpeed.
        card->Show(true, _animationSpeed);
        if (UIRewardsScrollView* scroll = _scrollView.Get()) {
            scroll->ScrollTo(platform::RectTransform::Of(card->GetGameObject()), _delayBetweenRewardsShowing,
                             _animationSpeed);
        }
        co_await ScaledDelay(_delayBetweenRewardsShowing);
    }
    UIDoubleRewardsWidget* widget = _doubleRewardsWidget.Get();
    if (widget != nullptr && widget->IsAvailable()) {
        widget->Show(true);
        co_await ScaledDelay(_delayBetweenRewardsShowing);
    }
    // Cleared before UpdateCloseAvailability, which reads it to release the back button. If the
    // player began paying during the last wait, the close button appears but stays non-interactive
    // until PayingChanged reports the end.
    _isRevealing = false;
    SetSpeedUpVisible(false);
    if (UIRewardsScrollView* scroll = _scrollView.Get()) {
        scroll->SetManualScrollEnabled(true);
    }
    if (platform::View* close = _closeButtonContainer.Get()) {
        close->Show();
    }
    UpdateCloseAvailability();
}

void UIRewardsPopup::UpdateCloseAvailability() {
    // An ad or a skip token paying for the double must not be cut off by a close.
    const UIDoubleRewardsWidget* widget = _doubleRewardsWidget.Get();
    const bool paying = widget != nullptr && widget->IsPaying();
    if (brevok::Menu::UIHideByBackButton* hider = _hideByBackButton.Get()) {
        // The back button is held during the reveal and the payment. The close button below needs
        // only the payment check, since its container is hidden while the reveal runs.
        hider->SetDisableState(_isRevealing || paying);
    }
    if (platform::View* close = _closeButtonContainer.Get()) {
        if (auto* button = close->GetGameObject().GetComponentInChildren<platform::Button>(true)) {
            button->SetInteractable(!paying);
        }
    }
}

// Waits in animation time rather than real time: the speed is read every frame, so a tap shortens
// the wait in progress. A delay of 0.35 at speed 2 takes about 0.175 seconds, rounded up to a
// whole frame. It needs a speed above zero to end, and a delay of zero or less does not wait at
// all.
platform::Routine UIRewardsPopup::ScaledDelay(float delay) {
    _remainingDelay = delay;
    const platform::Clock& clock = GetScene().Manager().Loop().GetClock();
    while (_remainingDelay > 0.0f) {
        co_await platform::NextFrame();
        _remainingDelay -= clock.DeltaTime() * _animationSpeed;
    }
    // The last frame usually overshoots below zero; RemainingDelay() promises 0 when nothing is
    // waiting.
    _remainingDelay = 0.0f;
}

void UIRewardsPopup::OnSpeedUpClicked() {
    ++_speedUpTapsCount;
    // The speed is the step times the taps, not a repeated multiplication: a step of 2 gives 2, 4
    // and 6 on the first three taps.
    SetAnimationSpeed(_speedUpConfigs.SpeedUpStep * static_cast<float>(_speedUpTapsCount));
}

void UIRewardsPopup::SetAnimationSpeed(float speed) {
    _animationSpeed = speed;
    // Goes to every card, including those not revealed yet; they are given the current speed again
    // when shown.
    for (BaseUIRewardEntity* card : _cards) {
        card->SetAnimationSpeed(speed);
    }
    // An idle scroll view needs no update, because the next ScrollTo passes the speed along.
    if (UIRewardsScrollView* scroll = _scrollView.Get(); scroll != nullptr && scroll->IsScrolling()) {
        scroll->SetAnimationSpeed(speed);
    }
}

void UIRewardsPopup::SetSpeedUpVisible(bool visible) {
    if (platform::Button* button = _speedUpButton.Get()) {
        button->GetGameObject().SetActive(visible);
    }
}

void UIRewardsPopup::OnHideStarted() {
    if (!_hideStartedCallback) {
        return;
    }
    // Taken out of the member before the call, so a second hide event finds nothing to run, and a
    // callback that calls Show again can store a new one without it being wiped afterwards. The
    // explicit null is needed because a moved-from std::function has an unspecified state.
    auto callback = std::move(_hideStartedCallback);
    _hideStartedCallback = nullptr;
    callback();
}

void UIRewardsPopup::OnHideFinished() {
    if (_currencyManager != nullptr) {
        // Has to run before Clear, which empties _cards. Earning 0 adds nothing to the balance;
        // two cards of one currency refresh it twice, and an id the manager does not know is
        // skipped.
        for (BaseUIRewardEntity* card : _cards) {
            const RewardEntityData& reward = card->GetRewardEntityData();
            if (!IsCurrency(reward.RewardType)) {
                continue;
            }
            if (Quenby::Currencies::Currency* currency = _currencyManager->GetCurrency(reward.RewardId)) {
                currency->Earn(0.0, false);
            }
        }
    }
    Clear();
}

}  // namespace project::Rewards
