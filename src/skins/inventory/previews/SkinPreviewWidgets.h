// The four kinds of skin picture (see UIBaseSkinPreviewWidget):
//   UIBuildingSkinPreviewWidget  the skin's picture tinted with the palette's area colour, or the locked
//                                colour when locked; the locked effect on when locked, the details off
//   UIFightersSkinPreviewWidget  the same over lists of images and effects
//   UIColorSkinPreviewWidget     the palette's area colour, never tinted
//   UILeaderSkinPreviewWidget    the picture and its dynamic twin, white or the locked colour, with the
//                                locked effect and mark on when locked
// Skins carry one picture, so every image of a kind takes it.
#pragma once

#include <vector>

#include "platform/scene/Ref.h"
#include "skins/inventory/previews/UIBaseSkinPreviewWidget.h"

namespace platform {
class Image;
}

namespace brevok::Inventory {

class UIMaskShape;

using MaskShapes = std::vector<platform::Ref<UIMaskShape>>;

class UIBuildingSkinPreviewWidget final : public UIBaseSkinPreviewWidget {
public:
    void SetSkin(const Skins::BrevokSkin& skin, const Gameplays::ColorPalette& palette, bool locked,
                 platform::Color lockedColor) override;

    platform::Ref<platform::Image> _previewImage;
    MaskShapes _maskingShapes;
    platform::Ref<platform::Image> _3dPreviewImage;
    platform::Ref<platform::Image> _3dDetailsImage;
    platform::Ref<platform::GameObject> _lockedEffect;

protected:
    void ApplySelectedState() override;
};

class UIColorSkinPreviewWidget final : public UIBaseSkinPreviewWidget {
public:
    void SetSkin(const Skins::BrevokSkin& skin, const Gameplays::ColorPalette& palette, bool locked,
                 platform::Color lockedColor) override;

    platform::Ref<platform::Image> _previewImage;
    platform::Ref<UIMaskShape> _maskingShape;

protected:
    void ApplySelectedState() override;
};

class UIFightersSkinPreviewWidget final : public UIBaseSkinPreviewWidget {
public:
    void SetSkin(const Skins::BrevokSkin& skin, const Gameplays::ColorPalette& palette, bool locked,
                 platform::Color lockedColor) override;

    MaskShapes _maskingShapes;
    std::vector<platform::Ref<platform::Image>> _previewImages;
    std::vector<platform::Ref<platform::Image>> _3dPreviewImages;
    std::vector<platform::Ref<platform::Image>> _3dDetailsImages;
    std::vector<platform::Ref<platform::GameObject>> _lockedEffects;

protected:
    void ApplySelectedState() override;
};

class UILeaderSkinPreviewWidget final : public UIBaseSkinPreviewWidget {
public:
    void SetSkin(const Skins::BrevokSkin& skin, const Gameplays::ColorPalette& palette, bool locked,
                 platform::Color lockedColor) override;

    // The main picture and its dynamic twin, flat so templates can set each part.
    MaskShapes _maskingShapes;
    platform::Ref<platform::Image> _previewImage;
    platform::Ref<platform::GameObject> _lockedEffect;
    platform::Ref<platform::GameObject> _lockedMarkImage;
    MaskShapes _dynamicMaskingShapes;
    platform::Ref<platform::Image> _dynamicPreviewImage;
    platform::Ref<platform::GameObject> _dynamicLockedEffect;
    platform::Ref<platform::GameObject> _dynamicLockedMarkImage;

protected:
    void ApplySelectedState() override;
};

}  // namespace brevok::Inventory
