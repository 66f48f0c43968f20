/*
 * Shows one skin reward of a daily slot: its amount, its inventory card and a badge for skins not
 * yet seen. Construct supplies the services that Show uses to turn the reward id into card data.
 * Visibility is handled through canvas group alpha, and each scene reference is tested before use,
 * so a layout may leave some of them out.
 */
#include "skins/store/UIDailySlotSkinRewardWidget.h"

#include "economy/currencies/CurrencyHelper.h"
#include "economy/store/screen/UIDailySlotsBadgeWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/SkinPaletteProvider.h"
#include "skins/inventory/ui/UIInventoryItem.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Skins {
namespace {

void SetAlpha(platform::CanvasGroup* group, float alpha) {
    if (group != nullptr) {
        group->SetAlpha(alpha);
    }
}

}  // namespace

void UIDailySlotSkinRewardWidget::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDailySlotSkinRewardWidget>(registry, "UIDailySlotSkinRewardWidget")
        .Field("container", &UIDailySlotSkinRewardWidget::_containerCanvasGroup)
        .Field("inventoryItem", &UIDailySlotSkinRewardWidget::_uiInventoryItem)
        .Field("amountText", &UIDailySlotSkinRewardWidget::_amountText)
        .Field("unlockedGroup", &UIDailySlotSkinRewardWidget::_unlockedCanvasGroup)
        .Field("lockedGroup", &UIDailySlotSkinRewardWidget::_lockedCanvasGroup)
        .Field("newBadge", &UIDailySlotSkinRewardWidget::_newBadgeWidget);
}

void UIDailySlotSkinRewardWidget::Construct(Inventory::SkinDataProvider& skinData,
                                            Quenby::SkinSystem::SkinSystem& skins,
                                            Inventory::SkinPaletteProvider& palettes) {
    _skinData = &skinData;
    _skins = &skins;
    _palettes = &palettes;
}

// The container and the amount are set before the skin is looked up, so they appear even when the
// id names no game skin; the card and the badge then keep their earlier content.
void UIDailySlotSkinRewardWidget::Show(const project::Rewards::RewardEntityData& reward) {
    SetAlpha(_containerCanvasGroup.Get(), 1.0f);
    if (platform::Text* amount = _amountText.Get()) {
        amount->SetText(Quenby::Currencies::CurrencyHelper::FormatPrice(reward.RewardAmount));
    }
    // Construct sets all three services together, so this one test also covers _skinData and
    // _palettes.
    if (_skins == nullptr) {
        return;
    }
    const auto* skin = dynamic_cast<const BrevokSkin*>(_skins->TryGetSkinById(reward.RewardId));
    if (skin == nullptr) {
        return;
    }
    Inventory::SkinData data = _skinData->CreateDataFor(*skin);
    // The card is drawn as unlocked and not current whatever the player's real state. Only this
    // local data is changed.
    data.IsUnlocked = true;
    data.IsCurrent = false;
    if (Inventory::UIInventoryItem* card = _uiInventoryItem.Get()) {
        card->Setup(data, _palettes->GetColorPaletteFor(skin));
    }
    if (Store::UIDailySlotsBadgeWidget* badge = _newBadgeWidget.Get()) {
        badge->UpdateState(!_skinData->IsSeen(*skin));
    }
}

// Only the alpha changes; the card, amount and badge keep their content until the next Show.
void UIDailySlotSkinRewardWidget::Hide() {
    SetAlpha(_containerCanvasGroup.Get(), 0.0f);
}

// The two groups are always set to opposite alphas, so exactly one is visible when both exist:
// locked gives 0 for the unlocked group and 1 for the locked one. Show does not touch this state.
void UIDailySlotSkinRewardWidget::SetLockedState(bool locked) {
    SetAlpha(_unlockedCanvasGroup.Get(), locked ? 0.0f : 1.0f);
    SetAlpha(_lockedCanvasGroup.Get(), locked ? 1.0f : 0.0f);
    if (Store::UIDailySlotsBadgeWidget* badge = _newBadgeWidget.Get()) {
        badge->SetLockedState(locked);
    }
}

}  // namespace brevok::Skins
