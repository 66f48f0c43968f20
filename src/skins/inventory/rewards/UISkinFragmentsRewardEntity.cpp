/*
 * Feeds a granted reward to a skin card and a fragment counter. The reward and context forms both
 * narrow down to the plain-value Setup, which fills the two widgets and keeps the four numbers.
 * The animation hook later replays those kept numbers as a count-up, so a setup has to run before
 * the show animation ends.
 */
#include "skins/inventory/rewards/UISkinFragmentsRewardEntity.h"

#include "skins/inventory/rewards/UISkinFragmentsProgressBlock.h"
#include "skins/inventory/ui/UIInventoryItem.h"

namespace brevok::Inventory {

void UISkinFragmentsRewardEntity::SetupReward(const project::Rewards::RewardEntityData& reward) {
    _rewardEntityData = reward;
    SkinFragmentsRewardContext context;
    // With no factory, or when it can't build a context, the reward is already stored but the
    // card, the block and the earlier numbers stay untouched.
    if (_contexts == nullptr || !_contexts->TryCreatePostRewardSkinFragmentsRewardContext(
                                    reward.RewardId, reward.RewardAmount, context)) {
        return;
    }
    Setup(reward, context);
}

void UISkinFragmentsRewardEntity::Setup(const project::Rewards::RewardEntityData& reward,
                                        const SkinFragmentsRewardContext& context) {
    _rewardEntityData = reward;
    _skinFragmentsData = context;
    Setup(context.SkinData, context.Palette, context.SkinLevel, context.IncomeFragmentsAmount,
          context.CurrentFragmentsAmount, context.FragmentsUpgradeAmount);
}

void UISkinFragmentsRewardEntity::Setup(const SkinData& data, const Gameplays::ColorPalette& palette,
                                        int skinLevel, int income, int current, int needed) {
    // Called directly, this form replaces just these numbers; the stored reward and the context's
    // skin and palette stay from any earlier setup.
    _skinFragmentsData.SkinLevel = skinLevel;
    _skinFragmentsData.IncomeFragmentsAmount = income;
    _skinFragmentsData.CurrentFragmentsAmount = current;
    _skinFragmentsData.FragmentsUpgradeAmount = needed;
    if (_isProgressBlockEnabled && _progressBlock.Get() != nullptr) {
        _progressBlock->SetValues(skinLevel, income, current, needed);
    }
    if (UIInventoryItem* card = _skinInventoryItem.Get(); card != nullptr) {
        card->SetSkinData(data);
        card->SetSkinVisual(data, palette);
    }
}

void UISkinFragmentsRewardEntity::OnAnimationCompletedInternal() {
    // The same test as in Setup: a block that got no values there starts no count-up here.
    if (!_isProgressBlockEnabled || _progressBlock.Get() == nullptr) {
        return;
    }
    _progressBlock->ShowProfitRoutine(_skinFragmentsData.CurrentFragmentsAmount,
                                      _skinFragmentsData.IncomeFragmentsAmount,
                                      _skinFragmentsData.FragmentsUpgradeAmount, _delayBeforeStartCardCounter,
                                      _cardCounterDuration, _animationSpeed);
}

}  // namespace brevok::Inventory
