// The wheel's popup ("UILuckyWheelPopup"): the day's sectors, the spin through its buttons, the
// spin animation down to the won sector, the won rewards in the rewards popup, and its widgets kept
// in step through the seven notifications of UIBaseLuckyWheelWidget.
//
// A spin comes to the popup already paid for and granted (the buttons' spin transaction), so a spin
// cut short (hidden, killed) never loses its reward. One spin runs at a time; a request while one
// runs does nothing. A day change during a spin waits until the spin has ended.
// Hiding, disabling or destroying the popup cancels the animation and its pauses.
// Template fields: spinAnimationWidget, wheelWidgets, buttonsController, analyticsHandler.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "daily/lucky_wheel/service/ILuckyWheelPopup.h"
#include "daily/lucky_wheel/ui/LuckyWheelSectorRewards.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Popup;
}
namespace project::Rewards {
class RewardsEntitiesProvider;
}
namespace Dravik::Analytics {
class UIContainerAnalyticsHandler;
}

namespace brevok::App::LuckyWheel {
class LuckyWheelRewardConfig;
class LuckyWheelRewardsService;
struct LuckyWheelSpinAnimationConfig;
struct LuckyWheelSpinResult;
}  // namespace brevok::App::LuckyWheel

namespace brevok::App::LuckyWheel::UI {

class UIBaseLuckyWheelWidget;
class UILuckyWheelButtonsController;
class UILuckyWheelSpinAnimationWidget;

class UILuckyWheelPopup final : public platform::Component, public ILuckyWheelPopup {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(LuckyWheelRewardsService& rewardsService,
                   project::Rewards::RewardsEntitiesProvider& entities,
                   const LuckyWheelSpinAnimationConfig& spinAnimationConfig);

    // The template's parts, found by field; null when missing.
    [[nodiscard]] UILuckyWheelButtonsController* ButtonsController() const {
        return _buttonsController.Get();
    }
    [[nodiscard]] UILuckyWheelSpinAnimationWidget* SpinAnimationWidget() const {
        return _spinAnimationWidget.Get();
    }

    // Lays out sectors (wheel order), sets the analytics placement and shows the popup; onHidden
    // runs once the popup has finished hiding.
    void Show(LuckyWheelSectors sectors, std::string_view placement, std::function<void()> onHidden) override;
    // New sectors: applied at once when no spin runs, else kept until the spin ends (the latest wins).
    void UpdatePopup(LuckyWheelSectors sectors) override;
    void SetupAnalyticsData(std::string_view placement);

    // True from a spin request until its flow has ended.
    [[nodiscard]] bool IsWheelProcessing() const { return _isWheelProcessing; }
    [[nodiscard]] std::span<const LuckyWheelSectorRewards> RewardConfigs() const { return _rewardConfigs; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnShowFinished();
    void OnHideStarted();
    void OnHideFinished();
    void OnSpinRequested(const LuckyWheelSpinResult& spin);
    void OnSkipSpinRequested();
    void StopSpin();
    void BuildRewardConfigs(const LuckyWheelSectors& sectors);
    void ApplyPopupPendingUpdate();
    void SubscribeButtons();
    void UnsubscribeButtons();
    void SetButtonsActive(bool active);
    platform::Task<void> RunSpinningWithReward(int position,
                                               std::vector<project::Rewards::RewardEntityData> rewards,
                                               std::function<void()> completed);
    platform::Task<void> SpinFlow(int position, std::vector<project::Rewards::RewardEntityData> rewards,
                                  platform::CancellationToken token);

    template <class Notify>
    void NotifyWidgets(Notify&& notify);

    platform::Ref<platform::Popup> _uiPopup;
    platform::Ref<Dravik::Analytics::UIContainerAnalyticsHandler> _analyticsHandler;
    platform::Ref<UILuckyWheelSpinAnimationWidget> _spinAnimationWidget;
    std::vector<platform::Ref<UIBaseLuckyWheelWidget>> _wheelWidgets;
    platform::Ref<UILuckyWheelButtonsController> _buttonsController;

    LuckyWheelRewardsService* _luckyWheelRewardsService = nullptr;
    project::Rewards::RewardsEntitiesProvider* _rewardsEntitiesProvider = nullptr;
    const LuckyWheelSpinAnimationConfig* _spinAnimationConfig = nullptr;

    std::vector<LuckyWheelSectorRewards> _rewardConfigs;
    std::optional<LuckyWheelSectors> _pendingRewardConfigs;
    bool _isWheelProcessing = false;
    std::function<void()> _onHiddenCallback;
    std::optional<platform::CancellationTokenSource> _spinCTS;
    platform::CancellationTokenSource _lifetime;

    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _showFinished = 0;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _hideFinished = 0;
    platform::SubscriptionId _spinRequested = 0;
    platform::SubscriptionId _skipRequested = 0;
    bool _buttonsSubscribed = false;
};

}  // namespace brevok::App::LuckyWheel::UI
