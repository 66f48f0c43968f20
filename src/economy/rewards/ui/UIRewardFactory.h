// Builds the reward cards of a screen from a pool: a card with its icon and amount for currencies,
// bonus units, boosters and sticker packs, a card with the skin and its "+N" for skin fragments, an
// empty-titled card for no-ads; other types (a whole skin among them) get none. Fragment cards go
// under the first row, the others under the second; a missing row falls back to the content. It
// flies a card's reward to its counter when the card asks for it (fragment and no-ads cards never
// ask). Parts: "content" (the factory's own object when missing). Fields "cardTemplate",
// "fragmentCardTemplate", "firstRewardsRow" and "secondRewardsRow" (paths under the factory's object;
// empty: no row).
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
class IStickerPackCollectFx;
class RewardsIconsProvider;

// Bound by the game to show fragment rewards with its own card; without it the factory's field holds.
struct RewardCardTemplates {
    std::string FragmentCardTemplate;
};

class UIRewardFactory final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    UIRewardFactory();
    ~UIRewardFactory() override;

    // Sticker packs fly through stickerPacks when it is bound, else as sprites.
    void Construct(platform::di::Container& container, platform::UiSystem& ui, RewardsIconsProvider& icons,
                   IRewardFxPlayer& fx, IStickerPackCollectFx* stickerPacks = nullptr);

    // A card for the reward, or false (and null) for a type without a card.
    bool TryCreate(const RewardEntityData& reward, BaseUIRewardEntity*& card);
    void Despawn(BaseUIRewardEntity& card);
    // Every card back to the pool; the list is emptied.
    void Despawn(std::vector<BaseUIRewardEntity*>& cards);
    // Counts each card's amount up to twice its amount and flies it again (fragment and no-ads cards aside).
    void DoubleRewards(const std::vector<BaseUIRewardEntity*>& cards);
    void SetRowsVisibility(bool hasFragments, bool hasOthers);
    // Activates or deactivates a row only when its state differs; a missing row is ignored.
    static void SetRowVisibility(platform::GameObject* row, bool visible);
    // The fragment row and the row of other cards; null when missing.
    [[nodiscard]] platform::GameObject* FirstRewardsRow() const { return _firstRewardsRow.Get(); }
    [[nodiscard]] platform::GameObject* SecondRewardsRow() const { return _secondRewardsRow.Get(); }

protected:
    void OnDestroy() override;

private:
    void PlayFXForEntity(BaseUIRewardEntity& card);

    std::string _cardTemplate = "ui/rewards/reward_card";
    std::string _fragmentCardTemplate = "ui/rewards/fragment_card";
    std::string _firstRewardsRowPath;
    std::string _secondRewardsRowPath;
    platform::di::Container* _container = nullptr;
    platform::UiSystem* _ui = nullptr;
    RewardsIconsProvider* _icons = nullptr;
    IRewardFxPlayer* _fx = nullptr;
    IStickerPackCollectFx* _stickerPacks = nullptr;
    platform::Ref<platform::GameObject> _contentPanel;
    platform::Ref<platform::GameObject> _firstRewardsRow;
    platform::Ref<platform::GameObject> _secondRewardsRow;
    std::unique_ptr<platform::ObjectPool> _pool;
};

}  // namespace project::Rewards
