/*
 * Turns reward data into visible items under one parent. SetRewards passes each reward to
 * SpawnReward, which instantiates the item template, converts the data through the factory and
 * hands amount and icon to the item's view. The amount shown therefore comes from the converted
 * entity, not from the raw config data.
 */
#include "daily/roaming_bonus/ui/UIRoamingBonusRewardsController.h"

#include "daily/roaming_bonus/config/RoamingBonusConfigs.h"
#include "daily/roaming_bonus/show/RoamingBonusRewardEntityFactory.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusReward.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace brevok::RoamingBonus::UI {

void UIRoamingBonusRewardsController::Register(platform::ComponentRegistry& registry,
                                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRoamingBonusRewardsController>(registry, "UIRoamingBonusRewardsController")
        .Field("parent", &UIRoamingBonusRewardsController::_parent)
        .Field("itemTemplate", &UIRoamingBonusRewardsController::_itemTemplate);
}

// Keeps addresses only, so the four objects must outlive this component.
void UIRoamingBonusRewardsController::Construct(platform::UiSystem& ui, platform::di::Container& container,
                                                const RoamingBonusRewardEntityFactory& factory,
                                                const project::Rewards::RewardsIconsProvider& icons) {
    _ui = &ui;
    _container = &container;
    _factory = &factory;
    _icons = &icons;
}

// Only appends: items from an earlier call stay in place, and an empty span adds nothing.
void UIRoamingBonusRewardsController::SetRewards(std::span<const RoamingBonusRewardData> rewards) {
    for (const RoamingBonusRewardData& reward : rewards) {
        SpawnReward(reward);
    }
}

void UIRoamingBonusRewardsController::SpawnReward(const RoamingBonusRewardData& reward) {
    platform::GameObject* parent = _parent.Get();
    // The icons provider is not required here, because GetIcon copes without it.
    if (parent == nullptr || _ui == nullptr || _factory == nullptr) {
        return;
    }
    platform::GameObject* item = _ui->Instantiate(_itemTemplate, *parent, _container);
    UIRoamingBonusReward* view = item != nullptr ? item->GetComponent<UIRoamingBonusReward>() : nullptr;
    if (view == nullptr) {
        return;
    }
    const project::Rewards::RewardEntityData entity = _factory->Create(reward);
    view->Setup(entity.RewardAmount, GetIcon(entity));
}

// The amount takes part in the lookup along with type and id, so it must be the entity's converted
// amount. Without a provider the name is empty and the item still shows its amount.
std::string UIRoamingBonusRewardsController::GetIcon(const project::Rewards::RewardEntityData& reward) const {
    return _icons != nullptr
               ? _icons->GetRewardIconSprite(reward.RewardType, reward.RewardId, reward.RewardAmount)
               : std::string();
}

}  // namespace brevok::RoamingBonus::UI
