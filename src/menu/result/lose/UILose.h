// The lose screen: after the level finish delay it grants the mode's consolation (shown with a coin
// icon when there is one), reveals it with a little pop and lets the player continue; continue flies
// the coins to the counter, asks for an interstitial at the next menu entry and, after the close
// delay, leaves for the menu. Parts: a View on the same object, "panel" (popped), "panel/reward"
// (container), "panel/reward/amount" (text), "panel/reward/coin" (where the coins start),
// "panel/continue" (button). Fields "closeWindowDelay", "resourceType", "placement",
// "continueAdPlacement".
#pragma once

#include <string>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class TweenManager;
class View;
}  // namespace platform

namespace brevok::Gameplays {
class LevelsConfigsProvider;
}

namespace brevok::Menu {

class IShowInterstitialOnLevelLoadService;
class ILoseScreenController;
class ResultScreenControllers;
class IMenuWallet;
class UIFXPlayer;

class UILose final : public platform::Component {
public:
    static constexpr const char* SoftCurrencyId = "Soft";
    static constexpr const char* RewardTextSuffix = " <sprite=0>";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IShowInterstitialOnLevelLoadService& interstitials, UIFXPlayer& fxPlayer,
                   Gameplays::LevelsConfigsProvider& levels, ResultScreenControllers& controllers,
                   platform::TweenManager& tweens, IMenuWallet& currencies);

    void SetButtonsActiveState(bool isActive);
    [[nodiscard]] int RewardAmount() const { return _rewardAmount; }

protected:
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnHideStarted();
    void OnContinueClicked();
    platform::Task<void> RevealAfterDelay(platform::CancellationToken token);
    platform::Task<void> LeaveAfterDelay(platform::CancellationToken token);

    float _closeWindowDelay = 0.6f;
    std::string _resourceType = "main/lose";
    std::string _placement = "lose_view";
    std::string _continueAdPlacement = "lose_continue";
    IShowInterstitialOnLevelLoadService* _interstitials = nullptr;
    UIFXPlayer* _fxPlayer = nullptr;
    IMenuWallet* _currencies = nullptr;
    Gameplays::LevelsConfigsProvider* _levels = nullptr;
    ResultScreenControllers* _controllers = nullptr;
    ILoseScreenController* _loseScreenController = nullptr;
    platform::TweenManager* _tweens = nullptr;
    platform::Ref<platform::View> _view;
    platform::Ref<platform::Button> _continueButton;
    platform::CancellationTokenSource _run;
    bool _wasShown = false;
    int _rewardAmount = 0;
    platform::SubscriptionId _shown = 0;
    platform::SubscriptionId _hidden = 0;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::Menu
