// The reward button of the game: pays for free when configured so (or when rewarded ads are off),
// with one skip currency when the player holds a whole one, else with a rewarded ad. The outcome
// comes as RewardIssued (success first) then, on success only, RewardRequested (cost kind, cost).
// It works once injected and enabled, following ad availability and the skip currency's amount.
// Parts besides the base's: "free" (canvas group of the free visuals), "ad/skipit" (the skip
// currency's icon). Fields: "placement", "itemType", "itemId", "free", "clickVibration",
// "rewardVibration", "unavailableTooltip" (a term the owner may show; the button never does),
// "skipitsTemplate" (the spend effect, a UIAnimatedSkipits template).
//
//   button->WidgetData = AdPlacementWidgetData("win_view", "main/win/multiply", "main/win/multiply");
//   button->RewardPreparationStarted.Subscribe(...);   // disable or lock while paying
//   button->RewardIssued.Subscribe(...);                // UpdateState() again
//   button->RewardRequested.Subscribe(...);             // grant here
#pragma once

#include <memory>
#include <string>

#include "menu/rewards/UIBaseGetRewardButtonWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Tween.h"

namespace platform {
class RectTransform;
class TweenManager;
}  // namespace platform

namespace brevok::Menu {

class IMenuRewardedAds;
class IMenuWallet;
class SkipitProvider;
class SkipitsVisualController;
class UIFXPlayer;

class UICommonGetRewardByAdWithSkipitsButtonWidget final : public UIBaseGetRewardButtonWidget {
public:
    static constexpr const char* SkipitsCurrencyId = "Skipit";
    static constexpr const char* SkipitsUseSound = "skipits_use";
    static constexpr const char* DefaultSkipitsTemplate = "ui/menu/animated_skipits";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    UICommonGetRewardByAdWithSkipitsButtonWidget();
    ~UICommonGetRewardByAdWithSkipitsButtonWidget() override;

    void Construct(SkipitProvider& skipitProvider, IMenuWallet& currencies, IMenuRewardedAds& ads,
                   UIFXPlayer& uiFxPlayer, Dravik::Vibrations::VibrationsController& vibrations,
                   platform::TweenManager& tweens);

    // The FREE cost kind is configured, or rewarded ads are off.
    [[nodiscard]] bool IsFreeReward() const;
    [[nodiscard]] bool IsActive() const override;
    void ChangeRewardCostType(app::ECostType costType) { _rewardCostType = costType; }
    [[nodiscard]] bool IsSkipitIconVisible() const;
    [[nodiscard]] const std::string& UnavailableTooltipLocalizedString() const { return _unavailableTooltip; }
    void ChangeUnavailableTooltipLocalizedString(std::string term) { _unavailableTooltip = std::move(term); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnButtonClickedInternal() override;
    void InternalUpdateState() override;

private:
    void Subscribe();
    void Unsubscribe();
    void RequestReward(app::ECostType costType, int cost, bool isSuccess);
    void SpendSkipit();
    void ChangeSkipitsVisibility(bool isVisible);

    std::string _placement;
    std::string _itemType;
    std::string _itemId;
    bool _free = false;
    std::string _unavailableTooltip;
    std::string _uiAnimatedSkipitsTemplate = DefaultSkipitsTemplate;
    app::ECostType _rewardCostType = app::ECostType::ADS;
    SkipitProvider* _skipitProvider = nullptr;
    IMenuRewardedAds* _adsRewardsService = nullptr;
    IMenuWallet* _currencies = nullptr;
    platform::Ref<platform::CanvasGroup> _freeButtonContainers;
    platform::Ref<platform::RectTransform> _skipitRectTransform;
    std::unique_ptr<SkipitsVisualController> _skipitsVisualController;
    bool _isInjected = false;
    bool _subscribed = false;
    platform::SubscriptionId _adsState = 0;
    platform::SubscriptionId _changed = 0;
};

}  // namespace brevok::Menu
