// The decorations of an equipped-skin previewer, each drawing from the skin's snapshot and
// following the previewer's highlight:
//   UIInventoryPreviewLevelWidget               the level; its shapes follow the highlight
//   UIInventoryPreviewRarityCircleWidget        the rarity's highlight sprite; its shape follows
//   UIInventoryPreviewRaysWidget                rays seen (alpha 1) and shaped only while highlighted
//   UIInventoryPreviewUnmaskWidget              its object is on only while highlighted
//   UIInventoryPreviewUpgradeAvailabilityWidget the pulse while an upgrade is available; its shape
//                                               only while available and highlighted
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/SkinData.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace brevok::Skins {
class SkinsRarityStylesConfig;
}

namespace brevok::Inventory {

class UIMaskShape;

class BaseUIInventoryPreviewWidget : public platform::Component {
public:
    virtual void UpdateContent(const SkinData& data) = 0;
    virtual void UpdateSelectedState(bool selected) = 0;
};

class UIInventoryPreviewLevelWidget final : public BaseUIInventoryPreviewWidget {
public:
    void UpdateContent(const SkinData& data) override;
    void UpdateSelectedState(bool selected) override;

    platform::Ref<platform::Text> _levelText;
    std::vector<platform::Ref<UIMaskShape>> _maskingShapes;
};

class UIInventoryPreviewRarityCircleWidget final : public BaseUIInventoryPreviewWidget {
public:
    void Construct(Skins::SkinsRarityStylesConfig& styles) { _skinsRarityStylesConfig = &styles; }
    void UpdateContent(const SkinData& data) override;
    void UpdateSelectedState(bool selected) override;

    platform::Ref<platform::Image> _circleImage;
    platform::Ref<UIMaskShape> _maskingShape;

private:
    Skins::SkinsRarityStylesConfig* _skinsRarityStylesConfig = nullptr;
};

class UIInventoryPreviewRaysWidget final : public BaseUIInventoryPreviewWidget {
public:
    void UpdateContent(const SkinData&) override {}
    void UpdateSelectedState(bool selected) override;

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<UIMaskShape> _maskingShape;
};

class UIInventoryPreviewUnmaskWidget final : public BaseUIInventoryPreviewWidget {
public:
    void UpdateContent(const SkinData&) override {}
    void UpdateSelectedState(bool selected) override { GetGameObject().SetActive(selected); }

    platform::Ref<UIMaskShape> _maskingShape;
};

class UIInventoryPreviewUpgradeAvailabilityWidget final : public BaseUIInventoryPreviewWidget {
public:
    void UpdateContent(const SkinData& data) override;
    void UpdateSelectedState(bool selected) override;

    // The pulse's animated node: on while an upgrade is available.
    platform::Ref<platform::GameObject> _animator;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<UIMaskShape> _maskingShape;

private:
    bool _isActive = false;
    bool _isSelected = false;
};

}  // namespace brevok::Inventory
