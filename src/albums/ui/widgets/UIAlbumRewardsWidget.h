// The rewards row of an album or a set: every reward that converts, in order, as a plain item or,
// for skin fragments, as a skin card; the middle one of an odd count is the grand prize (an even
// count has none, and a reward that does not convert takes no position); and a collected or
// not-collected look. Items come from two RewardsFactory pools and are reused by every rebuild, so
// refreshing a row with the same rewards makes nothing new and allocates nothing.
// Template fields: "contentGrid" (node), "rewardItemTemplate", "rewardSkinItemTemplate" (template
// keys), "collected", "notCollected" (CanvasGroup nodes).
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "albums/ui/widgets/RewardsFactory.h"
#include "battle/rewards/BaseRewardData.h"
#include "battle/rewards/RewardEntityData.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class GameObject;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace project::Rewards {
class RewardsEntitiesProvider;
class RewardsIconsProvider;
}  // namespace project::Rewards
namespace Quenby::SkinSystem {
class SkinSystem;
}
namespace brevok::Inventory {
class SkinDataProvider;
class SkinPaletteProvider;
}  // namespace brevok::Inventory

namespace brevok::App::Albums::UI {

class UIAlbumRewardItem;
class UIAlbumSkinRewardItem;

class UIAlbumRewardsWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(project::Rewards::RewardsEntitiesProvider& rewardsEntitiesProvider,
                   project::Rewards::RewardsIconsProvider& rewardsIconsProvider,
                   Quenby::SkinSystem::SkinSystem& skinSystem, Inventory::SkinDataProvider& skinDataProvider,
                   Inventory::SkinPaletteProvider& skinPaletteProvider,
                   platform::di::Container& instantiator);

    // Whether position index of count converted rewards is the grand prize: count odd and index
    // count / 2.
    [[nodiscard]] static bool IsGrandPrize(int index, int count);

    // Rebuilds the row from the rewards and sets the look.
    void SetData(std::span<const project::Rewards::RewardDataPtr> rewards, bool isCollected);
    // Switches to the collected look.
    void OnRewardCollected();
    // Releases every item.
    void Clear();

    [[nodiscard]] bool IsCollectedLook() const { return _isCollectedLook; }
    [[nodiscard]] const RewardsFactory<UIAlbumRewardItem>* RewardItemsFactory() const {
        return _rewardItemsFactory ? &*_rewardItemsFactory : nullptr;
    }
    [[nodiscard]] const RewardsFactory<UIAlbumSkinRewardItem>* SkinRewardItemsFactory() const {
        return _skinRewardItemsFactory ? &*_skinRewardItemsFactory : nullptr;
    }

protected:
    void Awake() override;

private:
    void CreateFactories();
    void SetCollectedLook(bool isCollected);
    void SetupSkinItem(UIAlbumSkinRewardItem& item, const project::Rewards::RewardEntityData& reward,
                       bool isGrandPrize);

    platform::Ref<platform::GameObject> _contentGrid;
    std::string _rewardItemTemplate;
    std::string _rewardSkinItemTemplate;
    platform::Ref<platform::CanvasGroup> _collectedCanvasGroup;
    platform::Ref<platform::CanvasGroup> _notCollectedCanvasGroup;

    project::Rewards::RewardsEntitiesProvider* _rewardsEntitiesProvider = nullptr;
    project::Rewards::RewardsIconsProvider* _rewardsIconsProvider = nullptr;
    Quenby::SkinSystem::SkinSystem* _skinSystem = nullptr;
    Inventory::SkinDataProvider* _skinDataProvider = nullptr;
    Inventory::SkinPaletteProvider* _skinPaletteProvider = nullptr;
    platform::di::Container* _instantiator = nullptr;

    std::optional<RewardsFactory<UIAlbumRewardItem>> _rewardItemsFactory;
    std::optional<RewardsFactory<UIAlbumSkinRewardItem>> _skinRewardItemsFactory;
    // Reused by every rebuild.
    std::vector<project::Rewards::RewardEntityData> _converted;
    std::size_t _convertedCount = 0;
    bool _isCollectedLook = false;
};

}  // namespace brevok::App::Albums::UI
