/*
 * Drives the instant reward popup from opening to closing. Show fills the content and opens the
 * popup; the popup's own events then connect the button handlers when showing starts, remove them
 * when hiding starts, and return the items and call the hidden callback when hiding ends. A
 * request from the buy button goes to the rewards service, and UpdateOnRewardClaimed refills the
 * open popup with new rewards. The free reward counter decides whether the buy button or the
 * disabled one is visible.
 */
#include "daily/idle_earning/ui/UIInstantEarningPopup.h"

#include <fmt/format.h>

#include "daily/idle_earning/FreeInstantRewardResetService.h"
#include "daily/idle_earning/IdleEarningFreeInstantRewardCounterService.h"
#include "daily/idle_earning/IdleEarningRewardsService.h"
#include "daily/idle_earning/ui/UIIdleEarningRewardFactory.h"
#include "daily/idle_earning/ui/UIIdleEarningWidgets.h"
#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "menu/rewards/UICommonGetRewardByAdWithSkipitsButtonWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Text.h"
#include "services/analytics/events/UIContainerAnalyticsHandler.h"

namespace brevok::IdleEarning {

void UIInstantEarningPopup::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIInstantEarningPopup>(registry, POPUP_NAME)
        .Field("buyButton", &UIInstantEarningPopup::_buyButton)
        .Field("disabledButton", &UIInstantEarningPopup::_disabledButton)
        .Field("refillTimer", &UIInstantEarningPopup::_refillTimer)
        .Field("notifiers", &UIInstantEarningPopup::_notifiers)
        .Field("hoursText", &UIInstantEarningPopup::_hoursText)
        .Field("remainingText", &UIInstantEarningPopup::_remainingText)
        .Field("rewardFactory", &UIInstantEarningPopup::_rewardFactory)
        .Field("rewardsGrid", &UIInstantEarningPopup::_rewardsGrid)
        .Field("refillGroup", &UIInstantEarningPopup::_refillGroup);
}

void UIInstantEarningPopup::Construct(IdleEarningRewardsService& rewards,
                                      IdleEarningFreeInstantRewardCounterService& counter,
                                      FreeInstantRewardResetService& reset) {
    _rewards = &rewards;
    _freeCounter = &counter;
    _reset = &reset;
}

// Rounds to the nearest tenth of an hour and leaves out a zero decimal. 120 minutes are 20 tenths,
// so "2"; 90 are 15, so "1.5"; 100 come to 16.67, which rounds to 17, so "1.7".
std::string UIInstantEarningPopup::FormatRewardHours(int rewardTimeMinutes) {
    const int tenths = static_cast<int>(static_cast<float>(rewardTimeMinutes) / 60.0f * 10.0f + 0.5f);
    return tenths % 10 == 0 ? fmt::format("{}", tenths / 10) : fmt::format("{}.{}", tenths / 10, tenths % 10);
}

void UIInstantEarningPopup::Awake() {
    platform::GameObject& root = GetGameObject();
    _popup = platform::Ref<platform::Popup>(root.GetComponent<platform::Popup>());
    _analytics = platform::Ref<Dravik::Analytics::UIContainerAnalyticsHandler>(
        root.GetComponent<Dravik::Analytics::UIContainerAnalyticsHandler>());
    // These three subscriptions last until OnDestroy, unlike the button and stock handlers, which
    // are connected anew for each showing.
    if (platform::Popup* popup = _popup.Get()) {
        _showStarted = popup->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _hideStarted = popup->HideStarted.Subscribe([this] { OnHideStarted(); });
        _hideFinished = popup->HideFinished.Subscribe([this] { OnHideFinished(); });
    }
}

void UIInstantEarningPopup::OnDestroy() {
    RemoveHandlers();
    if (platform::Popup* popup = _popup.Get()) {
        popup->ShowStarted.Unsubscribe(_showStarted);
        popup->HideStarted.Unsubscribe(_hideStarted);
        popup->HideFinished.Unsubscribe(_hideFinished);
    }
    // A popup destroyed before its hide finished still calls the hidden callback, so its caller is
    // not left waiting. If OnHideFinished already ran, the member is empty and nothing is called
    // twice.
    if (auto hidden = std::move(_hidden)) {
        _hidden = nullptr;
        hidden();
    }
}

void UIInstantEarningPopup::Show(const std::vector<project::Rewards::RewardEntityData>& rewards,
                                 std::function<void()> shown, std::function<void()> hidden) {
    _hidden = std::move(hidden);
    if (auto* analytics = _analytics.Get()) {
        analytics->ChangeViewId(POPUP_NAME);
    }
    // The content is filled before the popup opens, so the first visible frame does not show the
    // previous rewards.
    Fill(rewards);
    if (auto* buy = _buyButton.Get()) {
        buy->UpdateData({"idle_earning/instant_reward", "idle_earning", "idle_earning"});
    }
    ShowPopup();
    // Called as soon as ShowPopup returns, without waiting for an event that showing has finished.
    if (shown) {
        shown();
    }
}

void UIInstantEarningPopup::UpdateOnRewardClaimed(
    const std::vector<project::Rewards::RewardEntityData>& rewards) {
    Fill(rewards);
}

void UIInstantEarningPopup::ShowPopup() {
    GetGameObject().SetActive(true);
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
}

void UIInstantEarningPopup::Fill(const std::vector<project::Rewards::RewardEntityData>& rewards) {
    if (UIIdleEarningRewardFactory* factory = _rewardFactory.Get()) {
        // The old items go back to the pool first; otherwise each refill would add to the items
        // already in the grid.
        factory->Despawn(_items);
        for (const auto& reward : rewards) {
            UIIdleEarningRewardItem* item = nullptr;
            if (factory->TryCreate(reward, item)) {
                // An item with an amount of 0 is hidden but still kept in _items, so it returns to
                // the pool with the others. The call also switches a reused item back on when its
                // amount is positive.
                item->GetGameObject().SetActive(reward.RewardAmount > 0);
                _items.push_back(item);
            }
        }
    }
    RefreshButtonsAndTexts();
    if (Store::UILocalizedTimerWidget* timer = _refillTimer.Get(); timer != nullptr && _reset != nullptr) {
        timer->SetData(_reset->TimeOut());
    }
    const bool hasFree = _freeCounter != nullptr && _freeCounter->HasFreeInstantRewards();
    for (auto& notifier : _notifiers) {
        if (UIIdleEarningNotifierWidget* widget = notifier.Get()) {
            widget->UpdateContent(hasFree);
        }
    }
}

// Kept apart from Fill because a change of the free stock also calls it while the popup is open,
// when the reward items need no rebuilding. Without a counter, hasFree is false and the disabled
// button is shown.
void UIInstantEarningPopup::RefreshButtonsAndTexts() {
    const bool hasFree = _freeCounter != nullptr && _freeCounter->HasFreeInstantRewards();
    if (auto* buy = _buyButton.Get()) {
        buy->GetGameObject().SetActive(hasFree);
    }
    if (platform::GameObject* disabled = _disabledButton.Get()) {
        disabled->SetActive(!hasFree);
    }
    if (platform::Text* remaining = _remainingText.Get(); remaining != nullptr && _freeCounter != nullptr) {
        remaining->SetParameter("COUNT", std::to_string(_freeCounter->GetRemainFreeInstantRewardsCount()));
    }
    if (platform::Text* hours = _hoursText.Get(); hours != nullptr && _rewards != nullptr) {
        hours->SetParameter("HOURS", FormatRewardHours(_rewards->GetInstantRewardTime()));
    }
    // A full stock has no refill to wait for.
    const bool waiting = _reset != nullptr && _reset->IsTimerActive();
    if (platform::GameObject* refill = _refillGroup.Get()) {
        refill->SetActive(waiting);
    }
}

void UIInstantEarningPopup::OnShowStarted() {
    // Clears handlers from an earlier showing first. With two live subscriptions, one request
    // would try to claim twice.
    RemoveHandlers();
    if (auto* analytics = _analytics.Get()) {
        analytics->TrackShow();
    }
    if (auto* buy = _buyButton.Get()) {
        // The claim result is ignored here; new rewards reach the popup through
        // UpdateOnRewardClaimed.
        _requested = buy->RewardRequested.Subscribe([this](app::ECostType costType, int) {
            if (_rewards != nullptr) {
                (void)_rewards->TryClaimInstantReward(costType);
            }
        });
        // The button is locked while the reward is being prepared and unlocked by the RewardIssued
        // handler below, whatever its bool says. Both handlers read _buyButton again, since the
        // reference may be empty by the time they run.
        _preparation = buy->RewardPreparationStarted.Subscribe([this] {
            if (auto* button = _buyButton.Get()) {
                button->ChangeState(false);
                button->ChangeLockState(true);
            }
        });
        _issued = buy->RewardIssued.Subscribe([this](bool) {
            if (auto* button = _buyButton.Get()) {
                button->ChangeLockState(false);
                button->UpdateState();
            }
        });
    }
    if (_reset != nullptr) {
        _stockChanged = _reset->FreeInstantRewardsAvailableStateChanged.Subscribe(
            [this](bool) { RefreshButtonsAndTexts(); });
    }
}

void UIInstantEarningPopup::OnHideStarted() {
    if (auto* analytics = _analytics.Get()) {
        analytics->TrackHide();
    }
    // Handlers go as soon as hiding starts, so a request made during the closing phase no longer
    // reaches the claim.
    RemoveHandlers();
}

void UIInstantEarningPopup::OnHideFinished() {
    // Items stay in the grid until hiding has finished, so the popup does not empty while still
    // visible. They are returned before the callback: if it calls Show again, the newly created
    // items would otherwise be taken away right after.
    if (UIIdleEarningRewardFactory* factory = _rewardFactory.Get()) {
        factory->Despawn(_items);
    }
    if (auto hidden = std::move(_hidden)) {
        // The member is cleared before the call because a moved-from std::function is not
        // guaranteed to be empty. Clearing it afterwards would wipe a callback set by a new Show
        // inside hidden().
        _hidden = nullptr;
        hidden();
    }
}

// Runs when showing starts, when hiding starts and on destruction, so it must tolerate repeated
// calls. Setting the ids to 0 keeps a later call from using an id that was already given up.
void UIInstantEarningPopup::RemoveHandlers() {
    if (auto* buy = _buyButton.Get()) {
        buy->RewardRequested.Unsubscribe(_requested);
        buy->RewardPreparationStarted.Unsubscribe(_preparation);
        buy->RewardIssued.Unsubscribe(_issued);
    }
    if (_reset != nullptr) {
        _reset->FreeInstantRewardsAvailableStateChanged.Unsubscribe(_stockChanged);
    }
    _requested = 0;
    _preparation = 0;
    _issued = 0;
    _stockChanged = 0;
}

}  // namespace brevok::IdleEarning
