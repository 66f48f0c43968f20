/*
 * Shows the idle rewards collected so far and lets the player claim them or ask for the instant
 * popup. Show fills the content, opens the popup and keeps the caller's hidden callback, while
 * UpdatePopup refills it in place. The Popup component's events drive the rest: buttons are live
 * from the start of showing to the start of hiding, and items are released and the callback run
 * once hiding has finished. Claimability is read from the rewards service at each fill.
 */
#include "daily/idle_earning/ui/UIIdleEarningPopup.h"

#include "daily/idle_earning/IdleEarningFreeInstantRewardCounterService.h"
#include "daily/idle_earning/IdleEarningRewardsService.h"
#include "daily/idle_earning/ui/UIIdleEarningRewardFactory.h"
#include "daily/idle_earning/ui/UIIdleEarningWidgets.h"
#include "daily/idle_earning/ui/UIIdleTimeCounterWidget.h"
#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Popup.h"
#include "services/analytics/events/UIContainerAnalyticsHandler.h"

namespace brevok::IdleEarning {

void UIIdleEarningPopup::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIIdleEarningPopup>(registry, POPUP_NAME)
        .Field("rateItems", &UIIdleEarningPopup::_rateItems)
        .Field("maxIdleTime", &UIIdleEarningPopup::_maxIdleTime)
        .Field("counter", &UIIdleEarningPopup::_counter)
        .Field("claimTimer", &UIIdleEarningPopup::_claimTimer)
        .Field("idleNotifiers", &UIIdleEarningPopup::_idleNotifiers)
        .Field("instantNotifiers", &UIIdleEarningPopup::_instantNotifiers)
        .Field("claimButton", &UIIdleEarningPopup::_claimButton)
        .Field("instantButton", &UIIdleEarningPopup::_instantButton)
        .Field("disabledButton", &UIIdleEarningPopup::_disabledButton)
        .Field("noRewardsGroup", &UIIdleEarningPopup::_noRewardsGroup)
        .Field("rewardsGrid", &UIIdleEarningPopup::_rewardsGrid)
        .Field("rewardFactory", &UIIdleEarningPopup::_rewardFactory);
}

void UIIdleEarningPopup::Construct(IdleEarningRewardsService& rewards,
                                   IdleEarningFreeInstantRewardCounterService& counter) {
    _rewards = &rewards;
    _freeCounter = &counter;
}

// The Popup and analytics components are looked up on this same object. Either may be absent, and
// later uses check for that.
void UIIdleEarningPopup::Awake() {
    platform::GameObject& root = GetGameObject();
    _popup = platform::Ref<platform::Popup>(root.GetComponent<platform::Popup>());
    _analytics = platform::Ref<Dravik::Analytics::UIContainerAnalyticsHandler>(
        root.GetComponent<Dravik::Analytics::UIContainerAnalyticsHandler>());
    if (platform::Popup* popup = _popup.Get()) {
        _showStarted = popup->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _hideStarted = popup->HideStarted.Subscribe([this] { OnHideStarted(); });
        _hideFinished = popup->HideFinished.Subscribe([this] { OnHideFinished(); });
    }
}

void UIIdleEarningPopup::OnDestroy() {
    // The button handlers capture this, so they are removed here too in case the popup is
    // destroyed while shown.
    RemoveButtonHandlers();
    if (platform::Popup* popup = _popup.Get()) {
        popup->ShowStarted.Unsubscribe(_showStarted);
        popup->HideStarted.Unsubscribe(_hideStarted);
        popup->HideFinished.Unsubscribe(_hideFinished);
    }
    // A popup destroyed before it hid still ends its caller's wait.
    if (auto hidden = std::move(_hidden)) {
        _hidden = nullptr;
        hidden();
    }
}

// Content is filled before the popup opens, so old rewards are not seen. The shown callback runs
// as soon as ShowPopup returns, without waiting for a popup event, and also when there is no Popup
// component.
void UIIdleEarningPopup::Show(const std::vector<project::Rewards::RewardEntityData>& rewards,
                              std::string placement, std::function<void()> shown,
                              std::function<void()> hidden) {
    _hidden = std::move(hidden);
    SetupAnalyticsData(placement);
    if (UIMaxIdleTimeWidget* max = _maxIdleTime.Get(); max != nullptr && _rewards != nullptr) {
        max->UpdateMaxIdleTime(_rewards->GetMaxIdleTime());
    }
    Fill(rewards);
    ShowPopup();
    if (shown) {
        shown();
    }
}

// Leaves the placement, the callbacks and the visibility as they are.
void UIIdleEarningPopup::UpdatePopup(const std::vector<project::Rewards::RewardEntityData>& rewards) {
    Fill(rewards);
}

void UIIdleEarningPopup::SetupAnalyticsData(const std::string& placement) {
    if (auto* analytics = _analytics.Get()) {
        analytics->ChangeViewId(POPUP_NAME);
        analytics->ChangeViewPlacement(placement);
    }
}

void UIIdleEarningPopup::ShowPopup() {
    GetGameObject().SetActive(true);
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
}

// Rebuilds everything that depends on the rewards or on claimability. Without the service it does
// nothing, so Construct must come first for content to appear.
void UIIdleEarningPopup::Fill(const std::vector<project::Rewards::RewardEntityData>& rewards) {
    if (_rewards == nullptr) {
        return;
    }
    UIIdleEarningRewardFactory* factory = _rewardFactory.Get();
    if (factory != nullptr) {
        // The previous items go back before new ones are made. Fill does not clear _items itself,
        // so it counts on Despawn to empty the list.
        factory->Despawn(_items);
        for (const auto& reward : rewards) {
            UIIdleEarningRewardItem* item = nullptr;
            // A reward the factory cannot build an item for is left out, and the others still
            // appear.
            if (factory->TryCreate(reward, item)) {
                _items.push_back(item);
            }
        }
    }
    // Read once so that the grid, both button states, the timer and the idle notifiers agree
    // within one fill.
    const bool canClaim = _rewards->CanClaimIdleReward();
    if (platform::CanvasGroup* group = _noRewardsGroup.Get()) {
        // Hidden by transparency alone; the group's object stays active.
        group->SetAlpha(canClaim ? 0.0f : 1.0f);
    }
    if (platform::GameObject* grid = _rewardsGrid.Get()) {
        grid->SetActive(canClaim);
    }
    // Items with an amount of 0 are hidden. When nothing can be claimed the whole grid is
    // inactive, so its items need no change.
    if (canClaim) {
        for (UIIdleEarningRewardItem* item : _items) {
            item->GetGameObject().SetActive(item->Reward().RewardAmount > 0);
        }
    }
    if (UIIdleTimeCounterWidget* counter = _counter.Get()) {
        counter->SetData(_rewards->GetIdleTimeSeconds(), _rewards->GetMaxIdleTime());
    }
    if (platform::Button* claim = _claimButton.Get()) {
        claim->GetGameObject().SetActive(canClaim);
    }
    if (platform::GameObject* disabled = _disabledButton.Get()) {
        disabled->SetActive(!canClaim);
    }
    if (platform::Button* instant = _instantButton.Get()) {
        // The instant button does not depend on canClaim.
        instant->GetGameObject().SetActive(true);
    }
    if (Store::UILocalizedTimerWidget* timer = _claimTimer.Get()) {
        // The timer's target is the last claim plus the minimum idle time, which is in minutes: 10
        // gives 10 * 60 = 600 seconds, then ticks. The cast comes first so that the whole product
        // is computed in 64 bits.
        app::DateTime claimable = _rewards->GetLastClaimTime();
        (void)claimable.TryAddTicks(
            static_cast<std::int64_t>(_rewards->GetMinIdleTime()) * 60 * app::DateTime::TicksPerSecond,
            claimable);
        timer->SetData(claimable);
        timer->GetGameObject().SetActive(!canClaim);
    }
    for (auto& notifier : _idleNotifiers) {
        if (UIIdleEarningNotifierWidget* widget = notifier.Get()) {
            widget->UpdateContent(canClaim);
        }
    }
    // A missing counter service counts as having no free instant rewards.
    const bool hasInstant = _freeCounter != nullptr && _freeCounter->HasFreeInstantRewards();
    for (auto& notifier : _instantNotifiers) {
        if (UIIdleEarningNotifierWidget* widget = notifier.Get()) {
            widget->UpdateContent(hasInstant);
        }
    }
}

void UIIdleEarningPopup::OnShowStarted() {
    // Clears handlers from an earlier show, so one tap cannot trigger two claims.
    RemoveButtonHandlers();
    if (platform::Button* claim = _claimButton.Get()) {
        // The handler does not refresh the popup after a claim; new content arrives through
        // UpdatePopup or another Show.
        _claimClicked = claim->Clicked.Subscribe([this] {
            if (_rewards != nullptr) {
                (void)_rewards->TryClaimIdleReward(app::ECostType::FREE);
            }
        });
    }
    if (platform::Button* instant = _instantButton.Get()) {
        // The popup only raises a request here; opening the instant popup is left to the listener.
        _instantClicked = instant->Clicked.Subscribe([this] { InstantEarningPopupRequested.Invoke(); });
    }
    if (auto* analytics = _analytics.Get()) {
        analytics->TrackShow();
    }
    // Rates are refreshed when showing starts and not in Fill, so UpdatePopup leaves them
    // unchanged.
    if (IdleEarningRateItemsWidget* rates = _rateItems.Get()) {
        rates->UpdateContent();
    }
}

void UIIdleEarningPopup::OnHideStarted() {
    // Removed as hiding begins, so a tap during the hide cannot claim or request anything.
    RemoveButtonHandlers();
    if (auto* analytics = _analytics.Get()) {
        analytics->TrackHide();
    }
}

// Items stay until now so that the popup does not empty while it is still hiding.
void UIIdleEarningPopup::OnHideFinished() {
    if (UIIdleEarningRewardFactory* factory = _rewardFactory.Get()) {
        factory->Despawn(_items);
    }
    if (auto hidden = std::move(_hidden)) {
        // A moved-from std::function has an unspecified state, hence the explicit reset. It comes
        // before the call so that a callback which shows the popup again keeps the new callback it
        // stored.
        _hidden = nullptr;
        hidden();
    }
}

// Called on show, on hide and on destruction; resetting the ids keeps a repeat call from reusing
// an old one.
void UIIdleEarningPopup::RemoveButtonHandlers() {
    if (platform::Button* claim = _claimButton.Get()) {
        claim->Clicked.Unsubscribe(_claimClicked);
    }
    if (platform::Button* instant = _instantButton.Get()) {
        instant->Clicked.Unsubscribe(_instantClicked);
    }
    _claimClicked = 0;
    _instantClicked = 0;
}

}  // namespace brevok::IdleEarning
