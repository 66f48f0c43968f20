// The list of the offered group's rewards in the drone's popup: one item of the item template per
// reward, in order, with the amount the grant would give and the reward's icon. Template fields:
// parent, itemTemplate.
#pragma once

#include <span>
#include <string>

#include "battle/rewards/RewardEntityData.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class UiSystem;
namespace di {
class Container;
}
}  // namespace platform
namespace project::Rewards {
class RewardsIconsProvider;
}

namespace brevok::RoamingBonus {
class RoamingBonusRewardEntityFactory;
struct RoamingBonusRewardData;
}  // namespace brevok::RoamingBonus

namespace brevok::RoamingBonus::UI {

class UIRoamingBonusRewardsController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::UiSystem& ui, platform::di::Container& container,
                   const RoamingBonusRewardEntityFactory& factory,
                   const project::Rewards::RewardsIconsProvider& icons);

    void SetRewards(std::span<const RoamingBonusRewardData> rewards);
    void SpawnReward(const RoamingBonusRewardData& reward);
    [[nodiscard]] std::string GetIcon(const project::Rewards::RewardEntityData& reward) const;

private:
    platform::Ref<platform::GameObject> _parent;
    std::string _itemTemplate;
    platform::UiSystem* _ui = nullptr;
    platform::di::Container* _container = nullptr;
    const RoamingBonusRewardEntityFactory* _factory = nullptr;
    const project::Rewards::RewardsIconsProvider* _icons = nullptr;
};

}  // namespace brevok::RoamingBonus::UI
