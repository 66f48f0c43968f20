/*
 * Draws a skin into the images of its kind of preview. Each SetSkin picks one tint from the locked
 * flag and the palette, applies it to its images, switches the locked parts, and then hands the
 * same arguments to the base class. Selection is a separate path: ApplySelectedState reads the
 * _isSelected and _isShowing flags and switches the mask shapes. Unset template references are
 * skipped throughout, so a template may carry only some of the parts.
 */
#include "skins/inventory/previews/SkinPreviewWidgets.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "skins/inventory/previews/UIMaskShape.h"
#include "skins/inventory/ui/UIBaseInventoryItemWidget.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Inventory {
namespace {

// Empty entries in the list are passed over and do not stop the rest.
void SetShapes(const MaskShapes& shapes, bool enabled) {
    for (const auto& shape : shapes) {
        if (shape.Get() != nullptr) {
            shape->SetShapeEnabled(enabled);
        }
    }
}

// Switches a whole object, whereas SetImageEnabled below switches just the image component.
void SetObjectActive(platform::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// Sets sprite and colour together, so a widget shown with another skin keeps neither the old
// picture nor the old tint.
void Draw(platform::Image* image, const std::string& sprite, platform::Color color) {
    if (image != nullptr) {
        image->SetSpriteName(UIBaseInventoryItemWidget::ImagePath(sprite));
        image->SetColor(color);
    }
}

void SetImageEnabled(platform::Image* image, bool enabled) {
    if (image != nullptr) {
        image->SetEnabled(enabled);
    }
}

}  // namespace

void UIBuildingSkinPreviewWidget::SetSkin(const Skins::BrevokSkin& skin,
                                          const Gameplays::ColorPalette& palette, bool locked,
                                          platform::Color lockedColor) {
    // The locked colour replaces the area colour and is not mixed with it.
    const platform::Color tint = locked ? lockedColor : palette.Area.Color;
    Draw(_previewImage.Get(), skin.Sprite(), tint);
    Draw(_3dPreviewImage.Get(), skin.Sprite(), tint);
    SetObjectActive(_lockedEffect.Get(), locked);
    // The details follow the opposite of the locked effect: locked gives effect on and details
    // off, unlocked the reverse.
    SetImageEnabled(_3dDetailsImage.Get(), !locked);
    UIBaseSkinPreviewWidget::SetSkin(skin, palette, locked, lockedColor);
}

void UIBuildingSkinPreviewWidget::ApplySelectedState() {
    // Both flags are needed: a selected preview that is not showing keeps its masks off.
    SetShapes(_maskingShapes, _isSelected && _isShowing);
}

// The locked flag does not change this image; the flag and the locked colour are only passed on to
// the base. The image's sprite is left as the template set it.
void UIColorSkinPreviewWidget::SetSkin(const Skins::BrevokSkin& skin, const Gameplays::ColorPalette& palette,
                                       bool locked, platform::Color lockedColor) {
    if (_previewImage.Get() != nullptr) {
        _previewImage->SetColor(palette.Area.Color);
    }
    UIBaseSkinPreviewWidget::SetSkin(skin, palette, locked, lockedColor);
}

// The same rule as for buildings, with a single shape in place of a list.
void UIColorSkinPreviewWidget::ApplySelectedState() {
    if (_maskingShape.Get() != nullptr) {
        _maskingShape->SetShapeEnabled(_isSelected && _isShowing);
    }
}

// Each list is walked on its own, so their lengths need not match: three images with one locked
// effect work as well as three with three.
void UIFightersSkinPreviewWidget::SetSkin(const Skins::BrevokSkin& skin,
                                          const Gameplays::ColorPalette& palette, bool locked,
                                          platform::Color lockedColor) {
    const platform::Color tint = locked ? lockedColor : palette.Area.Color;
    for (const auto& image : _previewImages) {
        Draw(image.Get(), skin.Sprite(), tint);
    }
    for (const auto& image : _3dPreviewImages) {
        Draw(image.Get(), skin.Sprite(), tint);
    }
    for (const auto& effect : _lockedEffects) {
        SetObjectActive(effect.Get(), locked);
    }
    // Turned back on when the widget is given an unlocked skin after a locked one.
    for (const auto& image : _3dDetailsImages) {
        SetImageEnabled(image.Get(), !locked);
    }
    UIBaseSkinPreviewWidget::SetSkin(skin, palette, locked, lockedColor);
}

void UIFightersSkinPreviewWidget::ApplySelectedState() {
    SetShapes(_maskingShapes, _isSelected && _isShowing);
}

void UILeaderSkinPreviewWidget::SetSkin(const Skins::BrevokSkin& skin, const Gameplays::ColorPalette& palette,
                                        bool locked, platform::Color lockedColor) {
    // Leaders are drawn in their own colours, never the palette's.
    const platform::Color tint = locked ? lockedColor : platform::Colors::White;
    Draw(_previewImage.Get(), skin.Sprite(), tint);
    Draw(_dynamicPreviewImage.Get(), skin.Sprite(), tint);
    // The main picture's markers and the twin's get the same flag, so whichever picture is in view
    // shows the right lock state.
    for (platform::GameObject* marker : {_lockedEffect.Get(), _lockedMarkImage.Get(),
                                         _dynamicLockedEffect.Get(), _dynamicLockedMarkImage.Get()}) {
        SetObjectActive(marker, locked);
    }
    UIBaseSkinPreviewWidget::SetSkin(skin, palette, locked, lockedColor);
}

// Both sets of masks switch together, which keeps the twin in step with the main picture.
void UILeaderSkinPreviewWidget::ApplySelectedState() {
    SetShapes(_maskingShapes, _isSelected && _isShowing);
    SetShapes(_dynamicMaskingShapes, _isSelected && _isShowing);
}

}  // namespace brevok::Inventory
