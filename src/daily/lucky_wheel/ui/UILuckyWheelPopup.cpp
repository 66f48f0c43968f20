/*
 * Runs the popup from show to hide and passes each step on to the wheel's widgets. Show prepares
 * the reward lists and activates the object; from then on the events of the platform popup drive
 * the widgets and open or close the way for taps. A spin request starts RunSpinningWithReward,
 * which owns the running flag and the cancellation source, while SpinFlow inside it does the
 * animation, the pause and the rewards display. Coroutines can outlast the popup, so they check a
 * life token after waiting, before they touch members again.
 */
#include "daily/lucky_wheel/ui/UILuckyWheelPopup.h"

#include "daily/lucky_wheel/config/LuckyWheelSpinAnimationConfig.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsService.h"
#include "daily/lucky_wheel/rewards/LuckyWheelSpinTransaction.h"
#include "daily/lucky_wheel/ui/UIBaseLuckyWheelWidget.h"
#include "daily/lucky_wheel/ui/UILuckyWheelButtonsController.h"
#include "daily/lucky_wheel/ui/UILuckyWheelSpinAnimationWidget.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"
#include "services/analytics/events/UIContainerAnalyticsHandler.h"

namespace brevok::App::LuckyWheel::UI {

void UILuckyWheelPopup::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILuckyWheelPopup>(registry, std::string(POPUP_NAME))
        .Field("analyticsHandler", &UILuckyWheelPopup::_analyticsHandler)
        .Field("spinAnimationWidget", &UILuckyWheelPopup::_spinAnimationWidget)
        .Field("wheelWidgets", &UILuckyWheelPopup::_wheelWidgets)
        .Field("buttonsController", &UILuckyWheelPopup::_buttonsController);
}

void UILuckyWheelPopup::Construct(LuckyWheelRewardsService& rewardsService,
                                  project::Rewards::RewardsEntitiesProvider& entities,
                                  const LuckyWheelSpinAnimationConfig& spinAnimationConfig) {
    _luckyWheelRewardsService = &rewardsService;
    _rewardsEntitiesProvider = &entities;
    _spinAnimationConfig = &spinAnimationConfig;
}

void UILuckyWheelPopup::Awake() {
    // The platform popup is expected on the same game object. If it is absent nothing is
    // subscribed, and none of the show and hide steps below will run.
    _uiPopup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    if (platform::Popup* popup = _uiPopup.Get()) {
        _showStarted = popup->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _showFinished = popup->ShowFinished.Subscribe([this] { OnShowFinished(); });
        _hideStarted = popup->HideStarted.Subscribe([this] { OnHideStarted(); });
        _hideFinished = popup->HideFinished.Subscribe([this] { OnHideFinished(); });
    }
}

void UILuckyWheelPopup::OnDisable() {
    StopSpin();
}

void UILuckyWheelPopup::OnDestroy() {
    // Handlers that capture this are removed first, so no event can reach the popup during the
    // rest of the teardown.
    UnsubscribeButtons();
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->ShowStarted.Unsubscribe(_showStarted);
        popup->ShowFinished.Unsubscribe(_showFinished);
        popup->HideStarted.Unsubscribe(_hideStarted);
        popup->HideFinished.Unsubscribe(_hideFinished);
    }
    StopSpin();
    // Each spin's source is linked to this one, so cancelling it reaches whatever still waits on a
    // spin token.
    _lifetime.Cancel();
}

void UILuckyWheelPopup::Show(LuckyWheelSectors sectors, std::string_view placement,
                             std::function<void()> onHidden) {
    _onHiddenCallback = std::move(onHidden);
    _isWheelProcessing = false;
    // The lists must be ready before the popup is shown, because OnShowStarted hands
    // _rewardConfigs straight to the widgets.
    BuildRewardConfigs(sectors);
    SetupAnalyticsData(placement);
    // A spawned popup waits inactive; it wakes (and subscribes to its popup) when activated.
    GetGameObject().SetActive(true);
    // _uiPopup is filled in Awake, so it can be read only after the activation above.
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
}

// During a spin the widgets must keep the layout the wheel is turning towards, so new sectors are
// just stored. If sets A and B both arrive during one spin, B replaces A and only B is laid out.
void UILuckyWheelPopup::UpdatePopup(LuckyWheelSectors sectors) {
    if (_isWheelProcessing) {
        _pendingRewardConfigs = std::move(sectors);
        return;
    }
    _pendingRewardConfigs = std::move(sectors);
    ApplyPopupPendingUpdate();
}

void UILuckyWheelPopup::SetupAnalyticsData(std::string_view placement) {
    if (Dravik::Analytics::UIContainerAnalyticsHandler* handler = _analyticsHandler.Get()) {
        handler->ChangeViewPlacement(std::string(placement));
    }
}

// Entry i always belongs to sector i, because the index is the wheel position that spins and
// widgets use. A null sector therefore keeps an empty entry instead of being left out: with 8
// sectors and the third null there are still 8 entries, and entry 2 has no rewards.
void UILuckyWheelPopup::BuildRewardConfigs(const LuckyWheelSectors& sectors) {
    _rewardConfigs.resize(sectors.size());
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        LuckyWheelSectorRewards& entry = _rewardConfigs[i];
        entry.Sector = sectors[i];
        entry.Rewards.clear();
        if (sectors[i] == nullptr || _rewardsEntitiesProvider == nullptr) {
            continue;
        }
        for (const auto& data : sectors[i]->RewardsData().Rewards()) {
            project::Rewards::RewardEntityData reward;
            // Rewards that are null or fail to parse are dropped one by one, so an entry can hold
            // fewer rewards than its sector lists.
            if (data != nullptr && _rewardsEntitiesProvider->TryParseReward(*data, reward)) {
                entry.Rewards.push_back(std::move(reward));
            }
        }
    }
}

// Takes the widgets through a full hide and show in the order of a real opening, while the popup
// itself stays on screen. Does nothing when no update waits, so a spin's end can call it every
// time.
void UILuckyWheelPopup::ApplyPopupPendingUpdate() {
    if (!_pendingRewardConfigs.has_value()) {
        return;
    }
    BuildRewardConfigs(*_pendingRewardConfigs);
    // Cleared once built, so the same update is not applied again after the next spin.
    _pendingRewardConfigs.reset();
    NotifyWidgets([](UIBaseLuckyWheelWidget& widget) { widget.OnHideStarted(); });
    NotifyWidgets([](UIBaseLuckyWheelWidget& widget) { widget.OnShowStarted(); });
    NotifyWidgets([this](UIBaseLuckyWheelWidget& widget) { widget.OnRewardsSet(_rewardConfigs); });
    NotifyWidgets([](UIBaseLuckyWheelWidget& widget) { widget.OnShowFinished(); });
}

// Calls one step on every widget still present, in list order. Callers use one call per step, so
// all widgets finish a step before any of them gets the next.
template <class Notify>
void UILuckyWheelPopup::NotifyWidgets(Notify&& notify) {
    for (auto& widget : _wheelWidgets) {
        if (UIBaseLuckyWheelWidget* target = widget.Get()) {
            notify(*target);
        }
    }
}

void UILuckyWheelPopup::OnShowStarted() {
    NotifyWidgets([](UIBaseLuckyWheelWidget& widget) { widget.OnShowStarted(); });
    NotifyWidgets([this](UIBaseLuckyWheelWidget& widget) { widget.OnRewardsSet(_rewardConfigs); });
    // Taps stay off through the show animation; OnShowFinished turns them on.
    SetButtonsActive(false);
}

void UILuckyWheelPopup::OnShowFinished() {
    NotifyWidgets([](UIBaseLuckyWheelWidget& widget) { widget.OnShowFinished(); });
    // Subscribed once the popup is fully shown, so no spin can start from it before then.
    SubscribeButtons();
    SetButtonsActive(true);
}

void UILuckyWheelPopup::OnHideStarted() {
    // Unsubscribing comes first, so no new spin request gets in while the current one is being
    // stopped.
    UnsubscribeButtons();
    NotifyWidgets([](UIBaseLuckyWheelWidget& widget) { widget.OnHideStarted(); });
    StopSpin();
    SetButtonsActive(false);
}

void UILuckyWheelPopup::OnHideFinished() {
    if (_onHiddenCallback) {
        // The callback is moved out and the member cleared before the call, so it runs once per
        // Show, and a callback that shows the popup again can store a new one without losing it.
        auto callback = std::move(_onHiddenCallback);
        _onHiddenCallback = nullptr;
        callback();
    }
}

void UILuckyWheelPopup::SubscribeButtons() {
    UILuckyWheelButtonsController* buttons = _buttonsController.Get();
    // The flag prevents a second pair of handlers, with which one tap would raise OnSpinRequested
    // twice.
    if (buttons == nullptr || _buttonsSubscribed) {
        return;
    }
    _buttonsSubscribed = true;
    _spinRequested =
        buttons->SpinRequested.Subscribe([this](const LuckyWheelSpinResult& spin) { OnSpinRequested(spin); });
    _skipRequested = buttons->SkipSpinRequested.Subscribe([this] { OnSkipSpinRequested(); });
}

void UILuckyWheelPopup::UnsubscribeButtons() {
    if (!_buttonsSubscribed) {
        return;
    }
    // Cleared even when the controller is gone, so a later show can subscribe afresh.
    _buttonsSubscribed = false;
    if (UILuckyWheelButtonsController* buttons = _buttonsController.Get()) {
        buttons->SpinRequested.Unsubscribe(_spinRequested);
        buttons->SkipSpinRequested.Unsubscribe(_skipRequested);
    }
}

void UILuckyWheelPopup::SetButtonsActive(bool active) {
    if (UILuckyWheelButtonsController* buttons = _buttonsController.Get()) {
        buttons->SetActive(active);
    }
}

// Locks the buttons for the whole spin. At the end the waiting sectors are laid out before the
// buttons open again, so the next spin starts on the new layout.
void UILuckyWheelPopup::OnSpinRequested(const LuckyWheelSpinResult& spin) {
    SetButtonsActive(false);
    RunSpinningWithReward(spin.Position, spin.Rewards, [this] {
        ApplyPopupPendingUpdate();
        SetButtonsActive(true);
    }).Forget();
}

void UILuckyWheelPopup::OnSkipSpinRequested() {
    if (UILuckyWheelSpinAnimationWidget* animation = _spinAnimationWidget.Get()) {
        animation->SkipAnimation();
    }
}

// Can be called with no spin running, which OnDisable, OnHideStarted and OnDestroy rely on. The
// flow tests its own copy of the token, so the source can be dropped right after the cancel.
void UILuckyWheelPopup::StopSpin() {
    if (_spinCTS.has_value()) {
        _spinCTS->Cancel();
        _spinCTS.reset();
    }
    if (UILuckyWheelSpinAnimationWidget* animation = _spinAnimationWidget.Get()) {
        animation->StopAnimation();
    }
}

// Wraps SpinFlow with the bookkeeping of one spin. The arguments are taken by value because the
// coroutine can outlive its caller, and the spin result they come from is a local in the buttons
// controller.
platform::Task<void> UILuckyWheelPopup::RunSpinningWithReward(
    int position, std::vector<project::Rewards::RewardEntityData> rewards, std::function<void()> completed) {
    if (_isWheelProcessing) {
        co_return;
    }
    _isWheelProcessing = true;
    // Linked to the lifetime source, so either StopSpin or the popup's destruction ends the spin.
    _spinCTS.emplace(platform::CancellationTokenSource::CreateLinkedTokenSource({_lifetime.Token()}));
    const platform::CancellationToken token = _spinCTS->Token();
    // The popup may be gone when the flow resumes; then nothing of it is touched.
    const std::weak_ptr<const void> life = LifeToken();
    try {
        co_await SpinFlow(position, std::move(rewards), token);
    } catch (const platform::OperationCanceledError&) {
    }
    // Only locals may be used until this check has passed; even reading a member would touch a
    // destroyed popup.
    if (life.expired()) {
        co_return;
    }
    _isWheelProcessing = false;
    // StopSpin may have emptied the source already, hence the test.
    if (_spinCTS.has_value()) {
        _spinCTS->Dispose();
        _spinCTS.reset();
    }
    // Runs after a cancelled spin too, so sectors that arrived meanwhile are not lost. The flag is
    // already down, so an UpdatePopup made from the callback applies at once.
    if (completed) {
        completed();
    }
}

// The visible part of a spin: started, animation, completed, pause, rewards popup, claimed. The
// widgets hear of the later steps only if the popup still exists and the spin was not cancelled.
platform::Task<void> UILuckyWheelPopup::SpinFlow(int position,
                                                 std::vector<project::Rewards::RewardEntityData> rewards,
                                                 platform::CancellationToken token) {
    const std::weak_ptr<const void> life = LifeToken();
    NotifyWidgets([](UIBaseLuckyWheelWidget& widget) { widget.OnSpinAnimationStarted(); });
    if (UILuckyWheelSpinAnimationWidget* animation = _spinAnimationWidget.Get()) {
        // The entry count goes along with the position, since it tells the animation how many
        // sectors the wheel has. Without an animation widget the flow moves straight on to the
        // completed step.
        co_await animation->TryPlayAnimationAsync(position, static_cast<int>(_rewardConfigs.size()), token);
    }
    // A spin stopped during the animation ends here, so the won sector does not light up on a
    // popup that is closing.
    if (life.expired() || token.IsCancellationRequested()) {
        co_return;
    }
    NotifyWidgets([position](UIBaseLuckyWheelWidget& widget) { widget.OnSpinAnimationCompleted(position); });
    const double delay =
        _spinAnimationConfig != nullptr ? _spinAnimationConfig->_delayBeforeOpenRewardsPopup : 0.0;
    co_await platform::Delay(delay, platform::DelayType::Scaled, token);
    if (_luckyWheelRewardsService != nullptr) {
        // An open rewards popup is awaited until it starts hiding, even when the spin is cancelled.
        co_await _luckyWheelRewardsService->ShowReward(std::move(rewards));
    }
    // The wait above can outlast the popup, so both conditions are tested again. If the spin was
    // cancelled the claimed step is skipped, and a glow still showing is cleared by the next
    // OnRewardsSet.
    if (life.expired() || token.IsCancellationRequested()) {
        co_return;
    }
    NotifyWidgets([position](UIBaseLuckyWheelWidget& widget) { widget.OnRewardClaimed(position); });
}

}  // namespace brevok::App::LuckyWheel::UI
