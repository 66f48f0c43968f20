/*
 * Lets a caller await the rewards popup of a completed set. Each Show gets its own completion
 * source: BeginShow cancels the one before and fills in the set's look, the callback given to the
 * base popup completes it, and OnDisable cancels it.
 */
#include "albums/ui/sets/UIStickersSetRewardsPopup.h"

#include "albums/ui/sets/UIStickersSetInfoItem.h"
#include "economy/currencies/CurrencyManager.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::App::Albums::UI {

void UIStickersSetRewardsPopup::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIStickersSetRewardsPopup>(registry, std::string(POPUP_NAME))
        .Field("setInfoItem", &UIStickersSetRewardsPopup::_stickersSetInfoItem);
}

platform::Task<void> UIStickersSetRewardsPopup::BeginShow(const StickersSetConfig& config) {
    // The old source is cancelled before emplace replaces it; afterwards this class could no
    // longer end the earlier wait.
    if (_showingCS.has_value()) {
        _showingCS->TrySetCanceled();
    }
    _showingCS.emplace();
    if (UIStickersSetInfoItem* info = _stickersSetInfoItem.Get()) {
        info->SetData(config);
    }
    return _showingCS->Task();
}

platform::Task<void> UIStickersSetRewardsPopup::Show(const StickersSetConfig& config,
                                                     std::span<const project::Rewards::RewardEntityData> rewards,
                                                     const project::Rewards::GiftBoxData& giftBox,
                                                     const project::Rewards::DoubleRewardsData& doubleRewards,
                                                     const project::Rewards::LocalizationData& localization) {
    // BeginShow has to run first, because it creates the source that the next line reads from the
    // optional.
    platform::Task<void> shown = BeginShow(config);
    // The callback captures this show's source and not the member. If show B has replaced show A,
    // a late callback from A then cannot complete B's task.
    platform::TaskCompletionSource<void> source = *_showingCS;
    UIRewardsPopup::Show(rewards, giftBox, doubleRewards, localization,
                         [source]() mutable { source.TrySetResult(); });
    return shown;
}

platform::Task<void> UIStickersSetRewardsPopup::Show(const StickersSetConfig& config,
                                                     const project::Rewards::RewardEntityData& reward,
                                                     const project::Rewards::GiftBoxData& giftBox,
                                                     const project::Rewards::DoubleRewardsData& doubleRewards,
                                                     const project::Rewards::LocalizationData& localization) {
    // The span points at the caller's reward and is not stored in this class; the other overload
    // runs to its end before returning the task.
    return Show(config, std::span<const project::Rewards::RewardEntityData>(&reward, 1), giftBox, doubleRewards,
                localization);
}

void UIStickersSetRewardsPopup::OnDisable() {
    // The optional is not emptied when a show ends, so this also runs on a finished source, hence
    // the Try call.
    if (_showingCS.has_value()) {
        _showingCS->TrySetCanceled();
    }
}

}  // namespace brevok::App::Albums::UI
