/*
 * Draws a skin by hiding all the preview widgets and then handing the skin to the one that fits
 * its type. The shorter SetSkinVisual overloads only work out the lock flag or supply the locked
 * colour; they all end in the overload that takes a skin, a flag, a palette and a colour.
 * Selection is passed on separately and does not change which preview is drawn.
 */
#include "skins/inventory/ui/UISkinVisualInventoryItemWidget.h"

#include <array>

#include "skins/inventory/previews/SkinPreviewWidgets.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Inventory {

using Quenby::SkinSystem::SkinType;

void UISkinVisualInventoryItemWidget::SetSkinVisual(const SkinData& data,
                                                    const Gameplays::ColorPalette& palette) {
    SetSkinVisual(data.Skin, !data.IsUnlocked, palette, _lockedIconsColor);
}

void UISkinVisualInventoryItemWidget::SetSkinVisual(const SkinData& data,
                                                    const Gameplays::ColorPalette& palette,
                                                    platform::Color lockedColor) {
    SetSkinVisual(data.Skin, !data.IsUnlocked, palette, lockedColor);
}

void UISkinVisualInventoryItemWidget::SetSkinVisual(const Skins::BrevokSkin* skin, bool locked,
                                                    const Gameplays::ColorPalette& palette) {
    SetSkinVisual(skin, locked, palette, _lockedIconsColor);
}

void UISkinVisualInventoryItemWidget::SetSkinVisual(const Skins::BrevokSkin* skin, bool locked,
                                                    const Gameplays::ColorPalette& palette,
                                                    platform::Color lockedColor) {
    // Hiding comes before the null check, so a reused card that gets no skin, or a kind without a
    // preview, ends up empty instead of keeping its last picture.
    for (UIBaseSkinPreviewWidget* preview : Previews()) {
        if (preview != nullptr) {
            preview->Hide();
        }
    }
    // Both flags are needed: a locked skin with _modifyLockedColor off reaches its preview with
    // tint false, although lockedColor is still passed along.
    const bool tint = locked && _modifyLockedColor;
    if (skin == nullptr) {
        return;
    }
    if (UIBaseSkinPreviewWidget* preview = PreviewFor(*skin); preview != nullptr) {
        preview->SetSkin(*skin, palette, tint, lockedColor);
    }
}

// Reaches the hidden previews too, not just the one drawing the current skin.
void UISkinVisualInventoryItemWidget::UpdateSelectedState(bool selected) {
    for (UIBaseSkinPreviewWidget* preview : Previews()) {
        if (preview != nullptr) {
            preview->UpdateSelectedState(selected);
        }
    }
}

// An entry is null when its field is not set, so callers test each one before use.
std::array<UIBaseSkinPreviewWidget*, 4> UISkinVisualInventoryItemWidget::Previews() const {
    return {_colorSkinPreviewWidget.Get(), _buildingSkinPreviewWidget.Get(), _fightersSkinPreviewWidget.Get(),
            _leaderSkinPreviewWidget.Get()};
}

UIBaseSkinPreviewWidget* UISkinVisualInventoryItemWidget::PreviewFor(const Skins::BrevokSkin& skin) const {
    switch (skin.GetSkinType()) {
        case SkinType::Color:
            return _colorSkinPreviewWidget.Get();
        case SkinType::Building:
            return _buildingSkinPreviewWidget.Get();
        case SkinType::Fighter:
            return _fightersSkinPreviewWidget.Get();
        case SkinType::Leader:
            return _leaderSkinPreviewWidget.Get();
        default:
            return nullptr;
    }
}

}  // namespace brevok::Inventory
