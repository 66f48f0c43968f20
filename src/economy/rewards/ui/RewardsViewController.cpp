/*
 * Turns a request to show rewards into one popup and passes the show's data on to it. The list
 * overload reports its end through a callback, the single-reward overload through a task. Either
 * way the caller is released even without a popup: the callback is called at once, or the task is
 * cancelled.
 */
#include "economy/rewards/ui/RewardsViewController.h"

#include <utility>

#include "economy/rewards/ui/UIRewardsPopup.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Log.h"

namespace project::Rewards {

void RewardsViewController::Show(std::span<const RewardEntityData> rewards, const GiftBoxData& giftBox,
                                 const DoubleRewardsData& doubleRewards, const LocalizationData& localization,
                                 std::function<void()> completed) {
    if (rewards.empty()) {
        platform::Log::Warning("RewardsViewController", "Show", "No rewards to show.");
        if (completed) {
            completed();
        }
        return;
    }
    auto* popup = _popupDiSpawnService.SpawnPopup<UIRewardsPopup>(UIRewardsPopup::POPUP_NAME, true);
    if (popup == nullptr) {
        // The caller's flow must go on even without the popup.
        platform::Log::Error("RewardsViewController", "Show", "the rewards popup could not be made");
        if (completed) {
            completed();
        }
        return;
    }
    // The callback is moved only here, past both early returns, because each of those still has to
    // call it.
    popup->Show(rewards, giftBox, doubleRewards, localization, std::move(completed));
}

platform::Task<void> RewardsViewController::Show(const RewardEntityData& reward, const GiftBoxData& giftBox,
                                                 const DoubleRewardsData& doubleRewards,
                                                 const LocalizationData& localization) {
    platform::TaskCompletionSource<void> hideStarted;
    // Taken before the spawn, so the failed and the successful path return the same task.
    platform::Task<void> task = hideStarted.Task();
    auto* popup = _popupDiSpawnService.SpawnPopup<UIRewardsPopup>(UIRewardsPopup::POPUP_NAME, true);
    if (popup == nullptr) {
        platform::Log::Error("RewardsViewController", "Show", "the rewards popup could not be made");
        hideStarted.TrySetCanceled();
        return task;
    }
    // The lambda keeps its own copy of the source, because the local one ends with this function
    // while the popup may still be open.
    popup->Show(reward, giftBox, doubleRewards, localization,
                [hideStarted]() mutable { hideStarted.TrySetResult(); });
    return task;
}

}  // namespace project::Rewards
