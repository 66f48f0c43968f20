/*
 * Shows one card per reward, one after the other, and closes itself. Show builds the cards and
 * opens the popup; the popup's events do the rest: ShowFinished starts the card routine,
 * HideStarted runs the caller's callback and HideFinished returns the cards. The card list is
 * shared by all these steps, so Clear stops the routine before it gives the cards back.
 */
#include "monetization/ads/popups/UIAdsRewardsPopup.h"

#include <utility>

#include "platform/async/FrameAwaitables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Popup.h"
#include "services/audio/AudioWrapper.h"
#include "services/vibrations/EVibrationId.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Modules::Ads {

void UIAdsRewardsPopup::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAdsRewardsPopup>(registry, POPUP_NAME)
        .Field("delayBetweenRewardsShowing", &UIAdsRewardsPopup::_delayBetweenRewardsShowing)
        .Field("delayBeforeClose", &UIAdsRewardsPopup::_delayBeforeClose);
}

void UIAdsRewardsPopup::Construct(IAdsRewardCards& cards,
                                  Dravik::Vibrations::VibrationsController& vibrations) {
    _uiRewardFactory = &cards;
    _vibrations = &vibrations;
}

void UIAdsRewardsPopup::Awake() {
    platform::Popup* popup = GetGameObject().GetComponent<platform::Popup>();
    _uiContainer = platform::Ref<platform::Popup>(popup);
    if (popup != nullptr) {
        _subscriptions.Add(popup->ShowFinished, [this] { OnShowFinished(); });
        _subscriptions.Add(popup->HideStarted, [this] { OnHideStarted(); });
        _subscriptions.Add(popup->HideFinished, [this] { OnHideFinished(); });
    }
}

void UIAdsRewardsPopup::OnDestroy() {
    // Unsubscribing comes first, so no popup event reaches this component while it is torn down.
    _subscriptions.Clear();
    _spawnedCards.clear();
}

void UIAdsRewardsPopup::Show(std::span<const AdsReward> rewards, std::function<void()> hideStarted) {
    // Activation comes before the use of _uiContainer, which Awake fills in.
    GetGameObject().SetActive(true);
    // Returns the cards of an earlier run, which would otherwise be shown again beside the new
    // ones.
    Clear();
    _hideStarted = std::move(hideStarted);
    if (_uiRewardFactory != nullptr) {
        for (const AdsReward& reward : rewards) {
            // A reward for which the factory makes no card is skipped, so there may be fewer cards
            // than rewards.
            if (platform::GameObject* card = _uiRewardFactory->TryCreate(GetGameObject(), reward)) {
                _spawnedCards.push_back(card);
            }
        }
    }
    platform::Popup* popup = _uiContainer.Get();
    if (popup == nullptr) {
        return;
    }
    // With no card there is nothing to present, so the popup is told to hide rather than open
    // empty.
    if (_spawnedCards.empty()) {
        popup->Hide();
    } else {
        popup->Show();
    }
}

void UIAdsRewardsPopup::OnShowFinished() {
    StopRoutine(_cardsRoutine);
    _cardsRoutine = StartRoutine(ShowCardsRoutine());
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(OPEN_SOUND, 1.0f);
    if (_vibrations != nullptr) {
        _vibrations->Vibrate(Dravik::Vibrations::EVibrationId::WARNING);
    }
}

void UIAdsRewardsPopup::OnHideStarted() {
    if (_hideStarted) {
        // Moved out and emptied before the call, so it runs at most once per Show, and a callback
        // that calls Show again can store a new one without losing it.
        auto callback = std::move(_hideStarted);
        _hideStarted = nullptr;
        callback();
    }
}

void UIAdsRewardsPopup::OnHideFinished() {
    Clear();
}

void UIAdsRewardsPopup::Clear() {
    // The routine dereferences the cards after each wait, so it must not resume once they are
    // despawned.
    StopRoutine(_cardsRoutine);
    _cardsRoutine = {};
    if (_uiRewardFactory != nullptr && !_spawnedCards.empty()) {
        _uiRewardFactory->Despawn(GetGameObject(), _spawnedCards);
    }
    _spawnedCards.clear();
}

// The delay follows every card, the last included: three cards at 0.5 seconds and a closing delay
// of 1 take about 2.5 seconds before Hide.
platform::Routine UIAdsRewardsPopup::ShowCardsRoutine() {
    for (std::size_t i = 0; i < _spawnedCards.size(); ++i) {
        if (_uiRewardFactory != nullptr) {
            _uiRewardFactory->Show(*_spawnedCards[i]);
        }
        co_await ScaledDelay(_delayBetweenRewardsShowing);
    }
    co_await ScaledDelay(_delayBeforeClose);
    if (platform::Popup* popup = _uiContainer.Get()) {
        popup->Hide();
    }
}

platform::Routine UIAdsRewardsPopup::ScaledDelay(float seconds) {
    const platform::Clock& clock = GetScene().Manager().Loop().GetClock();
    float remaining = seconds;
    // Checked once per frame, so a wait ends on the first frame at or past its time: 0.5 seconds
    // with frames of 0.2 leaves 0.3, 0.1, then -0.1 and ends on the third. Zero or less returns
    // without waiting a frame.
    while (remaining > 0.0f) {
        co_await platform::NextFrame();
        remaining -= clock.DeltaTime();
    }
}

}  // namespace brevok::Modules::Ads
