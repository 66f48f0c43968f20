/*
 * Draws a skin snapshot into the info popup's fixed art and header, and turns button clicks into
 * events for the popup. SetSkinData does the full draw, while UpdateSkinData repeats just the
 * level, lock and equipped parts through the same three helpers, so both paths agree. The buttons
 * part holds no skin data and decides nothing: it subscribes in Awake, passes clicks on and lets
 * go in OnDestroy.
 */
#include "skins/inventory/info/UISkinPreviewAndInfoParts.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/inventory/ui/IInventoryRewardButton.h"
#include "skins/inventory/ui/UIBaseInventoryItemWidget.h"
#include "skins/inventory/ui/UISkinVisualInventoryItemWidget.h"
#include "skins/skin_system/SkinRarityStyles.h"

namespace brevok::Inventory {
namespace {

// An empty key leaves the image with the sprite it already has, so a style need not name every
// sprite.
void SetSprite(platform::Image* image, const std::string& key) {
    if (image != nullptr && !key.empty()) {
        image->SetSpriteName(UIBaseInventoryItemWidget::ImagePath(key));
    }
}

}  // namespace

void UISkinPreviewAndInfoPreviewWidget::SetSkinData(const SkinData& data,
                                                    const Gameplays::ColorPalette& palette,
                                                    const Skins::SkinRarityStyleConfig* style) {
    if (data.Skin == nullptr) {
        return;
    }
    if (platform::Text* title = _skinTitleText.Get()) {
        title->SetTerm(data.Skin->TitleLocalizedString());
    }
    SetLevel(data);
    SetLockedState(data);
    SetSelectedState(data);
    if (platform::Text* rarity = _skinRarityText.Get()) {
        rarity->SetTerm(Skins::RarityTypeExtensions::GetLocalizedString(data.Skin->Rarity()));
    }
    // Without a style the sprites and colours stay as they were, but the visuals further down are
    // still drawn.
    if (style != nullptr) {
        SetSprite(_backRarityImage.Get(), style->InfoBackSprite);
        SetSprite(_ribbonRarityImage.Get(), style->InfoRibbonSprite);
        // One variable serves both parses below; each use sits behind its own successful parse, so
        // an unreadable rarity colour leaves the text alone and doesn't affect the frames.
        platform::Color color;
        if (platform::Text* rarity = _skinRarityText.Get();
            rarity != nullptr && platform::Color::TryParseHex(style->InfoRarityColor, color)) {
            rarity->SetColor(color);
        }
        for (const auto& image : _cardBackImages) {
            SetSprite(image.Get(), style->CardBackSquareSprite);
        }
        if (platform::Color::TryParseHex(style->FrameColor, color)) {
            for (const auto& image : _rarityFrameImages) {
                if (platform::Image* frame = image.Get()) {
                    frame->SetColor(color);
                }
            }
        }
    }
    for (const auto& widget : _skinVisualWidgets) {
        if (UISkinVisualInventoryItemWidget* visual = widget.Get()) {
            visual->SetSkinVisual(data, palette);
        }
    }
    if (UISkinVisualInventoryItemWidget* big = _skinBigVisualWidgets.Get()) {
        platform::Color locked;
        if (style != nullptr && platform::Color::TryParseHex(style->LockedColor, locked)) {
            big->SetSkinVisual(data, palette, locked);
        } else {
            big->SetSkinVisual(data, palette);
        }
    }
}

// Leaves title, rarity and art as SetSkinData drew them, so it suits a new snapshot of the same
// skin, not a different skin.
void UISkinPreviewAndInfoPreviewWidget::UpdateSkinData(const SkinData& data) {
    SetLevel(data);
    SetLockedState(data);
    SetSelectedState(data);
}

void UISkinPreviewAndInfoPreviewWidget::SetLevel(const SkinData& data) {
    if (platform::Text* level = _skinLevelText.Get()) {
        level->SetText(std::to_string(data.LevelNumber));
    }
}

// Changes the group's alpha alone; SetLevel writes the number either way, so a locked skin with
// LevelNumber 3 has the text "3" and a group at alpha 0.
void UISkinPreviewAndInfoPreviewWidget::SetLockedState(const SkinData& data) {
    if (platform::CanvasGroup* group = _skinLevelCanvasGroup.Get()) {
        group->SetAlpha(data.IsUnlocked ? 1.0f : 0.0f);
    }
}

void UISkinPreviewAndInfoPreviewWidget::SetSelectedState(const SkinData& data) {
    for (const auto& ref : _selectedCanvasGroups) {
        if (platform::CanvasGroup* group = ref.Get()) {
            group->SetAlpha(data.IsCurrent ? 1.0f : 0.0f);
        }
    }
}

void UISkinPreviewAndInfoButtonsWidget::Awake() {
    if (platform::Button* button = _equipButton.Get()) {
        _equip = button->Clicked.Subscribe([this] { EquipClicked.Invoke(); });
    }
    if (platform::Button* button = _upgradeButton.Get()) {
        _upgrade = button->Clicked.Subscribe([this] { UpgradeClicked.Invoke(); });
    }
    // Raises the same event as the upgrade button; the popup tells the cases apart by its
    // snapshot, not by the button pressed.
    if (platform::Button* button = _notEnoughCurrencyButton.Get()) {
        _notEnough = button->Clicked.Subscribe([this] { UpgradeClicked.Invoke(); });
    }
    if (IInventoryRewardButton* reward = _upgradeByAdWithSkipitsButtonWidget.Get()) {
        _reward = reward->RewardRequested.Subscribe(
            [this](app::ECostType costType, int cost) { UpgradeRequested.Invoke(costType, cost); });
    }
}

// The handlers capture this, so they are removed before the widget goes away.
void UISkinPreviewAndInfoButtonsWidget::OnDestroy() {
    if (platform::Button* button = _equipButton.Get()) {
        button->Clicked.Unsubscribe(_equip);
    }
    if (platform::Button* button = _upgradeButton.Get()) {
        button->Clicked.Unsubscribe(_upgrade);
    }
    if (platform::Button* button = _notEnoughCurrencyButton.Get()) {
        button->Clicked.Unsubscribe(_notEnough);
    }
    if (IInventoryRewardButton* reward = _upgradeByAdWithSkipitsButtonWidget.Get()) {
        reward->RewardRequested.Unsubscribe(_reward);
    }
}

}  // namespace brevok::Inventory
