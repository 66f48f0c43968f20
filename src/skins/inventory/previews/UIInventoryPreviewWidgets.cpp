/*
 * Draws the decorations through two separate calls: UpdateContent takes the skin's snapshot,
 * UpdateSelectedState takes the highlight. Most keep no state between them, but the upgrade
 * widget's shape depends on both, so it remembers each input and gives the same result whichever
 * call comes last. Unset references are skipped.
 */
#include "skins/inventory/previews/UIInventoryPreviewWidgets.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/inventory/previews/UIMaskShape.h"
#include "skins/inventory/ui/UIBaseInventoryItemWidget.h"
#include "skins/skin_system/SkinRarityStyles.h"

namespace brevok::Inventory {
namespace {

void SetShape(UIMaskShape* shape, bool enabled) {
    if (shape != nullptr) {
        shape->SetShapeEnabled(enabled);
    }
}

void SetGroupAlpha(platform::CanvasGroup* group, bool shown) {
    if (group != nullptr) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

}  // namespace

void UIInventoryPreviewLevelWidget::UpdateContent(const SkinData& data) {
    if (_levelText.Get() != nullptr) {
        _levelText->SetText(std::to_string(data.LevelNumber));
    }
}

void UIInventoryPreviewLevelWidget::UpdateSelectedState(bool selected) {
    for (const auto& shape : _maskingShapes) {
        SetShape(shape.Get(), selected);
    }
}

void UIInventoryPreviewRarityCircleWidget::UpdateContent(const SkinData& data) {
    // Without an image, styles or a skin, the circle keeps the sprite it had.
    if (_circleImage.Get() == nullptr || _skinsRarityStylesConfig == nullptr || data.Skin == nullptr) {
        return;
    }
    if (const auto* style = _skinsRarityStylesConfig->GetStyle(data.Skin->Rarity()); style != nullptr) {
        _circleImage->SetSpriteName(UIBaseInventoryItemWidget::ImagePath(style->SkinHighlightSprite));
    }
}

void UIInventoryPreviewRarityCircleWidget::UpdateSelectedState(bool selected) {
    SetShape(_maskingShape.Get(), selected);
}

void UIInventoryPreviewRaysWidget::UpdateSelectedState(bool selected) {
    SetShape(_maskingShape.Get(), selected);
    SetGroupAlpha(_canvasGroup.Get(), selected);
}

void UIInventoryPreviewUpgradeAvailabilityWidget::UpdateContent(const SkinData& data) {
    _isActive = data.IsUpgradeAvailable;
    if (_animator.Get() != nullptr) {
        _animator->SetActive(_isActive);
    }
    // The alpha follows availability alone; the highlight affects only the shape.
    SetGroupAlpha(_canvasGroup.Get(), _isActive);
    // Availability may have changed, so the shape is worked out again with the remembered
    // highlight. An upgrade that appears while highlighted turns the shape on without another
    // selection call.
    UpdateSelectedState(_isSelected);
}

void UIInventoryPreviewUpgradeAvailabilityWidget::UpdateSelectedState(bool selected) {
    _isSelected = selected;
    SetShape(_maskingShape.Get(), selected && _isActive);
}

}  // namespace brevok::Inventory
