// Builds the reward cards of a screen from a pool: a card with its icon and amount for currencies,
// bonus units and skins (fragments and boosters get none yet), under the screen's row of cards,
// and flies a card's reward to its counter when the card asks for it. Parts: "content" (the row;
// the factory's own object when missing). Field "cardTemplate".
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
class ObjectPool;
class UiSystem;
namespace di {
class Container;
}
}  // namespace platform

namespace project::Rewards {

class BaseUIRewardEntity;
class IRewardFxPlayer;
class RewardsIconsProvider;

class UIRewardFactory final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    UIRewardFactory();
    ~UIRewardFactory() override;

    void Construct(platform::di::Container& container, platform::UiSystem& ui, RewardsIconsProvider& icons,
                   IRewardFxPlayer& fx);

    // A card for the reward, or false (and null) for a type without a card.
    bool TryCreate(const RewardEntityData& reward, BaseUIRewardEntity*& card);
    void Despawn(BaseUIRewardEntity& card);
    // Every card back to the pool; the list is emptied.
    void Despawn(std::vector<BaseUIRewardEntity*>& cards);
    // Counts each card's amount up to twice its amount and flies it again (fragment cards aside).
    void DoubleRewards(const std::vector<BaseUIRewardEntity*>& cards);

protected:
    void OnDestroy() override;

private:
    void PlayFXForEntity(BaseUIRewardEntity& card);

    std::string _cardTemplate = "ui/rewards/reward_card";
    platform::di::Container* _container = nullptr;
    platform::UiSystem* _ui = nullptr;
    RewardsIconsProvider* _icons = nullptr;
    IRewardFxPlayer* _fx = nullptr;
    platform::Ref<platform::GameObject> _contentPanel;
    std::unique_ptr<platform::ObjectPool> _pool;
};

}  // namespace project::Rewards
