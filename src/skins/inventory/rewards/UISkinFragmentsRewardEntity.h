// The reward card of skin fragments: the skin's card and, under it, the fragment progress block
// that counts the reward in once the card's show animation ends. The rewards' factory hands it the
// reward; the card reads the granted skin's state itself. Fields: "skinInventoryItem",
// "isProgressBlockEnabled", "progressBlock", "delayBeforeStartCardCounter", "cardCounterDuration".
#pragma once

#include <string>

#include "economy/rewards/ui/BaseUIRewardEntity.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/rewards/SkinFragmentRewardContextFactory.h"

namespace brevok::Inventory {

class UIInventoryItem;
class UISkinFragmentsProgressBlock;

class UISkinFragmentsRewardEntity final : public project::Rewards::BaseUIRewardEntity {
public:
    void Construct(SkinFragmentRewardContextFactory& contexts) { _contexts = &contexts; }

    // The reward was granted a moment ago: shows the skin with its fragments before it.
    void SetupReward(const project::Rewards::RewardEntityData& reward) override;
    void Setup(const project::Rewards::RewardEntityData& reward, const SkinFragmentsRewardContext& context);
    // The form that keeps no reward (booster cards).
    void Setup(const SkinData& data, const Gameplays::ColorPalette& palette, int skinLevel, int income,
               int current, int needed);
    [[nodiscard]] std::string Icon() const override { return {}; }
    [[nodiscard]] const SkinFragmentsRewardContext& SkinFragmentsData() const { return _skinFragmentsData; }

    platform::Ref<UIInventoryItem> _skinInventoryItem;
    bool _isProgressBlockEnabled = true;
    platform::Ref<UISkinFragmentsProgressBlock> _progressBlock;
    float _delayBeforeStartCardCounter = 0.2f;
    float _cardCounterDuration = 0.6f;

protected:
    void OnAnimationCompletedInternal() override;

private:
    SkinFragmentRewardContextFactory* _contexts = nullptr;
    SkinFragmentsRewardContext _skinFragmentsData;
};

}  // namespace brevok::Inventory
