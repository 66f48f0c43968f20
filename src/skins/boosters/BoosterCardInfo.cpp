/*
 * Fills a skin card in two steps: the constructor copies the reward context, and UpdateData later
 * replaces the skin snapshot and the two private amounts.
 */
#include "skins/boosters/BoosterCardInfo.h"

#include "skins/inventory/rewards/SkinFragmentRewardContextFactory.h"

namespace brevok::Boosters {

SkinBoosterCardInfo::SkinBoosterCardInfo(const Inventory::SkinFragmentsRewardContext& context)
    : SkinId(context.SkinId),
      SkinLevel(context.SkinLevel),
      RarityType(context.RarityType),
      TotalFragmentsBeforeReward(context.TotalFragmentsBeforeReward),
      IncomeFragmentsAmount(context.IncomeFragmentsAmount),
      FragmentsUpgradeAmount(context.FragmentsUpgradeAmount),
      Palette(context.Palette),
      _totalFragmentsAmountAfterReward(context.TotalFragments),
      _currentFragmentsAmount(context.CurrentFragmentsAmount),
      _skinData(context.SkinData) {}

// The public fields keep their values from construction: SkinLevel, for instance, is not taken
// again from the new skinData, so after this call it may differ from the snapshot.
void SkinBoosterCardInfo::UpdateData(Inventory::SkinData skinData, int totalFragmentsAmountAfterReward,
                                     int currentFragmentsAmount) {
    _skinData = std::move(skinData);
    _totalFragmentsAmountAfterReward = totalFragmentsAmountAfterReward;
    _currentFragmentsAmount = currentFragmentsAmount;
}

}  // namespace brevok::Boosters
