// A card's skin name (every name text shows the skin's localized title) and, for fighter and
// building skins, the skin's icon in the palette's area colour, sized by skin type. Fields:
// "skinNameTexts", "containerWithIconCanvasGroup", "containerWithoutIconCanvasGroup",
// "iconRectTransform", "skinIconImage", "defaultIconSize", "iconSizeSkinTypes" with
// "iconSizes" (parallel lists: the first entry of the skin's type gives the size).
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Ref.h"
#include "skins/inventory/ui/UIBaseInventoryItemWidget.h"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace brevok::Inventory {

class SkinPaletteProvider;

class UISkinNameInventoryItemWidget final : public UIBaseInventoryItemWidget {
public:
    struct SizeBySkinType {
        Quenby::SkinSystem::SkinType _skinType = Quenby::SkinSystem::SkinType::Fighter;
        glm::vec2 _size{0.0f, 0.0f};
    };

    void Construct(SkinPaletteProvider& palettes) { _skinPaletteProvider = &palettes; }

    std::vector<platform::Ref<platform::Text>> _skinNameTexts;
    platform::Ref<platform::CanvasGroup> _containerWithIconCanvasGroup;
    platform::Ref<platform::CanvasGroup> _containerWithoutIconCanvasGroup;
    platform::Ref<platform::RectTransform> _iconRectTransform;
    platform::Ref<platform::Image> _skinIconImage;
    glm::vec2 _defaultIconSize{64.0f, 64.0f};
    std::vector<SizeBySkinType> _iconSizesBySkinType;
    // The template's form of _iconSizesBySkinType, read at Awake.
    std::vector<int> _iconSizeSkinTypes;
    std::vector<glm::vec2> _iconSizes;

protected:
    void Awake() override;
    void UpdateContent() override;

private:
    SkinPaletteProvider* _skinPaletteProvider = nullptr;
};

}  // namespace brevok::Inventory
