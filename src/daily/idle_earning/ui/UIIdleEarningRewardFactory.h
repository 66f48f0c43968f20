// The reward items of the idle popups, from a pool under the content panel: a currency with its
// amount written with thousands separators, a booster with its plain amount, no-ads with no title;
// other types get no item. Fields: content, itemTemplate. The item's fields: icon, title.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Image;
class ObjectPool;
class Text;
class UiSystem;
namespace di {
class Container;
}
}  // namespace platform
namespace project::Rewards {
class RewardsIconsProvider;
}

namespace brevok::IdleEarning {

class UIIdleEarningRewardItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    [[nodiscard]] const project::Rewards::RewardEntityData& Reward() const { return _reward; }
    void Setup(const project::Rewards::RewardEntityData& reward, const std::string& title,
               const std::string& icon);
    // An empty title hides the title object.
    void SetTitle(const std::string& title);
    void SetIconSprite(const std::string& icon);

private:
    project::Rewards::RewardEntityData _reward;
    platform::Ref<platform::Image> _icon;
    platform::Ref<platform::Text> _title;
};

class UIIdleEarningRewardFactory final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    UIIdleEarningRewardFactory();
    ~UIIdleEarningRewardFactory() override;
    void Construct(platform::di::Container& container, platform::UiSystem& ui,
                   project::Rewards::RewardsIconsProvider& icons);

    // The item's title text for the reward; false for a type without an item.
    [[nodiscard]] static bool TryGetTitle(const project::Rewards::RewardEntityData& reward,
                                          std::string& title);
    bool TryCreate(const project::Rewards::RewardEntityData& reward, UIIdleEarningRewardItem*& item);
    // Every item back to the pool; the list is emptied.
    void Despawn(std::vector<UIIdleEarningRewardItem*>& items);
    void Despawn(UIIdleEarningRewardItem& item);

private:
    platform::Ref<platform::GameObject> _content;
    std::string _itemTemplate = "ui/idle_earning/reward_item";
    platform::di::Container* _container = nullptr;
    platform::UiSystem* _ui = nullptr;
    project::Rewards::RewardsIconsProvider* _icons = nullptr;
    std::unique_ptr<platform::ObjectPool> _pool;
};

}  // namespace brevok::IdleEarning
