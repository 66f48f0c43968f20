/*
 * Lays out a row of rewards from two item pools, one for plain rewards and one for skin fragments,
 * both under the same grid. SetData releases the used items, parses the rewards into a reused
 * list, spawns and places one item per parsed reward, then switches off the items left over.
 * Parsing, icons and skin details come from the services given to Construct. The collected look is
 * separate from the items, so OnRewardCollected can change it without a rebuild.
 */
#include "albums/ui/widgets/UIAlbumRewardsWidget.h"

#include "albums/ui/widgets/UIAlbumRewardItem.h"
#include "albums/ui/widgets/UIAlbumSkinRewardItem.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/SkinPaletteProvider.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::App::Albums::UI {

void UIAlbumRewardsWidget::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAlbumRewardsWidget>(registry, "UIAlbumRewardsWidget")
        .Field("contentGrid", &UIAlbumRewardsWidget::_contentGrid)
        .Field("rewardItemTemplate", &UIAlbumRewardsWidget::_rewardItemTemplate)
        .Field("rewardSkinItemTemplate", &UIAlbumRewardsWidget::_rewardSkinItemTemplate)
        .Field("collected", &UIAlbumRewardsWidget::_collectedCanvasGroup)
        .Field("notCollected", &UIAlbumRewardsWidget::_notCollectedCanvasGroup);
}

// Only addresses are stored, and later SetData calls use them, so the services have to outlive the
// widget's use.
void UIAlbumRewardsWidget::Construct(project::Rewards::RewardsEntitiesProvider& rewardsEntitiesProvider,
                                     project::Rewards::RewardsIconsProvider& rewardsIconsProvider,
                                     Quenby::SkinSystem::SkinSystem& skinSystem,
                                     Inventory::SkinDataProvider& skinDataProvider,
                                     Inventory::SkinPaletteProvider& skinPaletteProvider,
                                     platform::di::Container& instantiator) {
    _rewardsEntitiesProvider = &rewardsEntitiesProvider;
    _rewardsIconsProvider = &rewardsIconsProvider;
    _skinSystem = &skinSystem;
    _skinDataProvider = &skinDataProvider;
    _skinPaletteProvider = &skinPaletteProvider;
    _instantiator = &instantiator;
    // Has to follow the assignments above: the factories take _instantiator when they are created
    // and are not created a second time.
    CreateFactories();
}

void UIAlbumRewardsWidget::Awake() {
    CreateFactories();
}

bool UIAlbumRewardsWidget::IsGrandPrize(int index, int count) {
    // Only an odd row has a middle item: of 5 rewards it is index 2, and a single reward is itself
    // the grand prize. A row of 4 has none.
    return count % 2 == 1 && index == count / 2;
}

// Called from Construct, Awake and SetData, since the UI system may not be reachable at the first
// of them. The first call that finds it builds both factories, and later calls return at once, so
// items already pooled are kept.
void UIAlbumRewardsWidget::CreateFactories() {
    if (_rewardItemsFactory.has_value()) {
        return;
    }
    platform::GameObject* grid = _contentGrid.Get();
    if (grid == nullptr) {
        // Without a contentGrid in the template, the items go directly under the widget's own
        // node.
        grid = &GetGameObject();
    }
    platform::UiSystem* ui = platform::UiSystem::Of(*grid);
    if (ui == nullptr) {
        return;
    }
    _rewardItemsFactory.emplace(*grid, _rewardItemTemplate, *ui, _instantiator);
    _skinRewardItemsFactory.emplace(*grid, _rewardSkinItemTemplate, *ui, _instantiator);
}

// Empties the row but keeps the items for reuse; the collected look stays as it was.
void UIAlbumRewardsWidget::Clear() {
    if (_rewardItemsFactory.has_value()) {
        _rewardItemsFactory->ClearUsed();
    }
    if (_skinRewardItemsFactory.has_value()) {
        _skinRewardItemsFactory->ClearUsed();
    }
}

void UIAlbumRewardsWidget::SetData(std::span<const project::Rewards::RewardDataPtr> rewards,
                                   bool isCollected) {
    CreateFactories();
    // Released, not yet put away: the items handed out again stay on, the others go at the end.
    if (_rewardItemsFactory.has_value()) {
        _rewardItemsFactory->ReleaseUsed();
    }
    if (_skinRewardItemsFactory.has_value()) {
        _skinRewardItemsFactory->ReleaseUsed();
    }
    // The converted list keeps its records (and their text) from one rebuild to the next.
    if (_converted.size() < rewards.size()) {
        _converted.resize(rewards.size());
    }
    // Restarts the count without shrinking the list, so entries from this index on may be left
    // from a longer, earlier row and must not be read.
    _convertedCount = 0;
    for (const project::Rewards::RewardDataPtr& data : rewards) {
        if (data == nullptr || _rewardsEntitiesProvider == nullptr) {
            continue;
        }
        // The count moves on only after a successful parse, so the next reward reuses a failed
        // one's slot and the parsed ones stay together in order.
        if (_rewardsEntitiesProvider->TryParseReward(*data, _converted[_convertedCount])) {
            ++_convertedCount;
        }
    }
    // Positions and the grand prize follow the parsed rewards, not the given ones: if one of 5
    // fails to parse, 4 remain and none is marked.
    const int count = static_cast<int>(_convertedCount);
    for (int i = 0; i < count; ++i) {
        const project::Rewards::RewardEntityData& reward = _converted[static_cast<std::size_t>(i)];
        const bool isGrandPrize = IsGrandPrize(i, count);
        if (reward.RewardType == project::Rewards::ERewardType::SKIN_FRAGMENTS) {
            UIAlbumSkinRewardItem* item =
                _skinRewardItemsFactory ? _skinRewardItemsFactory->Spawn() : nullptr;
            if (item != nullptr) {
                // Spawn places an item by how many its own pool has handed out, which is wrong for
                // a mixed row. For plain, skin, plain, the skin item would be put at 0 and is
                // moved to 1 here, and the second plain item goes from 1 to 2.
                item->GetGameObject().SetSiblingIndex(i);
                SetupSkinItem(*item, reward, isGrandPrize);
            }
            continue;
        }
        UIAlbumRewardItem* item = _rewardItemsFactory ? _rewardItemsFactory->Spawn() : nullptr;
        if (item == nullptr) {
            continue;
        }
        item->GetGameObject().SetSiblingIndex(i);
        // The pool hands items back in their former order, so a rebuild with the same rewards
        // usually meets matching items here and skips both the icon look-up and the redraw.
        if (item->Shows(reward, isGrandPrize)) {
            // The same reward in the same place: nothing to redraw.
            continue;
        }
        const std::string icon = _rewardsIconsProvider != nullptr
                                     ? _rewardsIconsProvider->GetRewardIconSprite(reward)
                                     : std::string();
        item->SetData(reward, isGrandPrize, icon);
    }
    if (_rewardItemsFactory.has_value()) {
        // Must come after all spawns, because until then a released item may still be handed out
        // again.
        _rewardItemsFactory->DeactivateReleased();
    }
    if (_skinRewardItemsFactory.has_value()) {
        _skinRewardItemsFactory->DeactivateReleased();
    }
    SetCollectedLook(isCollected);
}

// Builds the card data for a skin reward. An unknown skin is logged, and the item is still set,
// with default display data and palette and as not unlocked.
void UIAlbumRewardsWidget::SetupSkinItem(UIAlbumSkinRewardItem& item,
                                         const project::Rewards::RewardEntityData& reward,
                                         bool isGrandPrize) {
    Inventory::SkinData display;
    bool isUnlocked = false;
    Gameplays::ColorPalette palette;
    const Skins::BrevokSkin* skin = nullptr;
    if (_skinSystem != nullptr) {
        // Gives null both for an id the skin system does not find and for a skin of another class;
        // either way the warning branch runs.
        skin = dynamic_cast<const Skins::BrevokSkin*>(_skinSystem->TryGetSkinById(reward.RewardId));
    }
    if (skin != nullptr && _skinDataProvider != nullptr) {
        const Inventory::SkinData data = _skinDataProvider->CreateDataFor(*skin);
        // The real state is kept apart and passed on its own, because display.IsUnlocked is forced
        // to true below.
        isUnlocked = data.IsUnlocked;
        // The card always looks owned and offers no upgrade.
        display.Skin = data.Skin;
        display.IsUnlocked = true;
        display.IsCurrent = false;
        display.IsSeen = true;
        display.LevelNumber = data.LevelNumber;
        display.IsMaxLevelReached = data.IsMaxLevelReached;
        display.PlayerLevelUnlock = data.PlayerLevelUnlock;
        display.CurrentFragments = data.CurrentFragments;
        display.UpgradePriceData = data.UpgradePriceData;
        if (_skinPaletteProvider != nullptr) {
            palette = _skinPaletteProvider->GetColorPaletteFor(skin);
        }
    } else {
        platform::Log::Warning("UIAlbumRewardsWidget", "SetData", "no game skin '" + reward.RewardId + "'");
    }
    item.SetData(reward, isGrandPrize, display, palette, isUnlocked);
}

void UIAlbumRewardsWidget::OnRewardCollected() {
    SetCollectedLook(true);
}

void UIAlbumRewardsWidget::SetCollectedLook(bool isCollected) {
    // Stored even when the template has neither group, so the state is known without reading it
    // back from the alphas.
    _isCollectedLook = isCollected;
    if (platform::CanvasGroup* group = _collectedCanvasGroup.Get()) {
        group->SetAlpha(isCollected ? 1.0f : 0.0f);
    }
    if (platform::CanvasGroup* group = _notCollectedCanvasGroup.Get()) {
        group->SetAlpha(isCollected ? 0.0f : 1.0f);
    }
}

}  // namespace brevok::App::Albums::UI
