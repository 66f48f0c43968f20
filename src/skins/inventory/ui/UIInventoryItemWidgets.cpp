/*
 * Maps the flags and numbers of each widget's stored snapshot to visibility, text, bar fill,
 * sprite or colour, without changing the snapshot. The widgets do not talk to one another: panels
 * that replace each other on a card do so because their conditions, read from the same snapshot,
 * exclude one another. Template parts that are not set are passed over.
 */
#include "skins/inventory/ui/UIInventoryItemWidgets.h"

#include <algorithm>
#include <string>

#include "platform/render/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/inventory/ui/IInventoryRewardButton.h"
#include "skins/inventory/ui/UIUpgradePriceWidget.h"
#include "skins/skin_system/SkinRarityStyles.h"

namespace brevok::Inventory {
namespace {

// The null test comes first because the rule is read through the skin. A skin reports one rule, so
// the fragments panel and the level panel cannot both show for it.
bool IsLockedBy(const SkinData& data, Skins::EUnlockRule rule) {
    return data.Skin != nullptr && !data.IsUnlocked && data.Skin->UnlockRule() == rule;
}

void SetObjectActive(platform::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

void UIGetByAdsInventoryItemWidget::UpdateContent() {
    IInventoryRewardButton* button = _upgradePanel.Get();
    if (button == nullptr) {
        return;
    }
    // Depends on the lock alone; the skin's unlock rule is not consulted.
    const bool shown = !_skinData.IsUnlocked;
    button->ChangeState(shown);
    button->GetGameObject().SetActive(shown);
}

void UILevelInventoryItemWidget::UpdateContent() {
    SetShown(_LevelPanelCanvasGroup.Get(), _skinData.IsUnlocked);
    // Written even while the panel is hidden, so the number is already right when the panel shows.
    if (_levelText.Get() != nullptr) {
        _levelText->SetText(std::to_string(_skinData.LevelNumber));
    }
    SetObjectActive(_activeArrow.Get(), _skinData.IsUpgradeAvailable);
}

void UIMaxLevelInventoryItemWidget::UpdateContent() {
    SetShown(_maxLevelPanelCanvasGroup.Get(), _skinData.IsMaxLevelReached);
}

void UINotFoundYetInventoryItemWidget::UpdateContent() {
    SetShown(_notFoundYetPanelCanvasGroup.Get(), IsLockedBy(_skinData, Skins::EUnlockRule::HAS_FRAGMENTS));
}

void UIProgressInventoryItemWidget::UpdateContent() {
    // For an unlocked skin below its maximum level, IsUpgradeByFragmentsAvailable decides between
    // this panel (false) and the upgrade panel (true).
    SetAlpha(_panelCanvasGroup.Get(), _skinData.IsUnlocked && !_skinData.IsUpgradeByFragmentsAvailable &&
                                          !_skinData.IsMaxLevelReached);
    const int needed = _skinData.UpgradePriceData.Fragments;
    if (_progressText.Get() != nullptr) {
        _progressText->SetText(std::to_string(_skinData.CurrentFragments) + "/" + std::to_string(needed));
    }
    if (_progressImage.Get() != nullptr) {
        // No price (the last level) reads as a full bar.
        const float fill =
            needed > 0 ? static_cast<float>(_skinData.CurrentFragments) / static_cast<float>(needed) : 1.0f;
        // 3 of 10 fragments fill 0.3 of the bar. 15 of 10 give 1.5, which is clamped to 1, while
        // the text still reads 15/10.
        _progressImage->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    }
}

void UIRarityBackgroundInventoryItemWidget::UpdateContent() {
    if (_backgroundImage.Get() == nullptr || _skinsRarityStylesConfig == nullptr ||
        _skinData.Skin == nullptr) {
        return;
    }
    // A rarity with no style leaves the present sprite in place.
    if (const auto* style = _skinsRarityStylesConfig->GetStyle(_skinData.Skin->Rarity()); style != nullptr) {
        _backgroundImage->SetSpriteName(ImagePath(style->CardBackRectSprite));
    }
}

void UIRarityFrameInventoryItemWidget::UpdateContent() {
    if (_frameImage.Get() == nullptr || _skinsRarityStylesConfig == nullptr || _skinData.Skin == nullptr) {
        return;
    }
    const auto* style = _skinsRarityStylesConfig->GetStyle(_skinData.Skin->Rarity());
    platform::Color color;
    // The colour is applied only after a successful parse, so a missing style or an unreadable
    // value leaves the frame as it is.
    if (style != nullptr && platform::Color::TryParseHex(style->FrameColor, color)) {
        _frameImage->SetColor(color);
    }
}

void UIReachLevelInventoryItemWidget::UpdateContent() {
    SetShown(_reachLevelPanelCanvasGroup.Get(), IsLockedBy(_skinData, Skins::EUnlockRule::BY_LEVEL_NUMBER));
    if (_reachLevelValueText.Get() != nullptr) {
        _reachLevelValueText->SetText(std::to_string(_skinData.PlayerLevelUnlock));
    }
}

void UISelectInventoryItemWidget::UpdateContent() {
    SetAlpha(_selectedPanelCanvasGroup.Get(), _skinData.IsCurrent);
    if (_iconImage.Get() != nullptr) {
        _iconImage->GetGameObject().SetActive(_skinData.IsSeen);
    }
}

void UIUpgradeInventoryItemWidget::UpdateContent() {
    SetShown(_upgradePanelCanvasGroup.Get(),
             _skinData.IsUpgradeByFragmentsAvailable && _skinData.IsUnlocked && !_skinData.IsMaxLevelReached);
    // The ads button replaces the price only when ads are available and soft currency is not. With
    // neither available the price still shows, and the false flag passed below tells it so.
    const bool priceVisible = _skinData.IsUpgradeBySoftAvailable || !_skinData.IsUpgradeByAdsAvailable;
    SetObjectActive(_adsWithSkipitsUpgradeButton.Get(), !priceVisible);
    if (UIUpgradePriceWidget* price = _priceWidget.Get(); price != nullptr) {
        price->SetActive(priceVisible);
        // A hidden price keeps its old numbers; they are replaced in the same call that shows it
        // again.
        if (priceVisible) {
            price->SetUpgradePriceData(_skinData.UpgradePriceData.CurrencyId,
                                       _skinData.UpgradePriceData.CurrencyPrice,
                                       _skinData.IsUpgradeBySoftAvailable);
        }
    }
}

}  // namespace brevok::Inventory
