// The popup after a watched rewarded interstitial ("UIAdsRewardsPopup"): it shows one card per
// reward, plays "lootbox" with the warning vibration once it is up, reveals the cards one after
// the other, waits and closes itself. When it starts to hide it calls the show's callback once;
// when it has hidden its cards go back to the factory. It grants nothing. Parts: a Popup on the same
// object and a reward-card factory under it; fields "delayBetweenRewardsShowing" and
// "delayBeforeClose" (seconds of game time).
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "monetization/ads/interstitial/AdsGameSeams.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace Dravik::Vibrations {
class VibrationsController;
}
namespace platform {
class Popup;
}

namespace brevok::Modules::Ads {

class UIAdsRewardsPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIAdsRewardsPopup";
    static constexpr const char* OPEN_SOUND = "lootbox";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(IAdsRewardCards& cards, Dravik::Vibrations::VibrationsController& vibrations);

    // Opens the popup with a card per reward (rewards without a card are skipped); with no card it
    // hides instead. hideStarted (may be empty) runs once, when the popup starts to hide.
    void Show(std::span<const AdsReward> rewards, std::function<void()> hideStarted);

    [[nodiscard]] const std::vector<platform::GameObject*>& Cards() const { return _spawnedCards; }
    [[nodiscard]] platform::Popup* Container() const { return _uiContainer.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShowFinished();
    void OnHideStarted();
    void OnHideFinished();
    void Clear();
    platform::Routine ShowCardsRoutine();
    platform::Routine ScaledDelay(float seconds);

    platform::Ref<platform::Popup> _uiContainer;
    IAdsRewardCards* _uiRewardFactory = nullptr;
    Dravik::Vibrations::VibrationsController* _vibrations = nullptr;
    float _delayBetweenRewardsShowing = 0.3f;
    float _delayBeforeClose = 1.5f;
    std::vector<platform::GameObject*> _spawnedCards;
    std::function<void()> _hideStarted;
    platform::RoutineHandle _cardsRoutine;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Modules::Ads
