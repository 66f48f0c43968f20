/*
 * Fills a card's name texts and icon from the record in _skinData. Awake first pairs the
 * template's two parallel lists into one size table. Each UpdateContent then sets the names,
 * switches between the containers with and without an icon, and goes on to sprite, colour and size
 * only when there is an icon.
 */
#include "skins/inventory/ui/UISkinNameInventoryItemWidget.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "skins/inventory/SkinPaletteProvider.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Inventory {

using Quenby::SkinSystem::SkinType;

// The shorter list sets the count: three types with two sizes give two entries, and a type without
// an entry gets _defaultIconSize.
void UISkinNameInventoryItemWidget::Awake() {
    const std::size_t count = std::min(_iconSizeSkinTypes.size(), _iconSizes.size());
    for (std::size_t i = 0; i < count; ++i) {
        _iconSizesBySkinType.push_back({static_cast<SkinType>(_iconSizeSkinTypes[i]), _iconSizes[i]});
    }
}

void UISkinNameInventoryItemWidget::UpdateContent() {
    const Skins::BrevokSkin* skin = _skinData.Skin;
    for (const auto& text : _skinNameTexts) {
        if (text.Get() != nullptr && skin != nullptr) {
            text->SetTerm(skin->TitleLocalizedString());
        }
    }
    // A null skin counts as having no icon, so the code after the early return below can
    // dereference skin without another check.
    const bool hasIcon = skin != nullptr && (skin->GetSkinType() == SkinType::Fighter ||
                                             skin->GetSkinType() == SkinType::Building);
    SetAlpha(_containerWithIconCanvasGroup.Get(), hasIcon);
    SetAlpha(_containerWithoutIconCanvasGroup.Get(), !hasIcon);
    if (!hasIcon) {
        return;
    }
    if (_skinIconImage.Get() != nullptr) {
        _skinIconImage->SetSpriteName(ImagePath(skin->Sprite()));
        if (_skinPaletteProvider != nullptr) {
            _skinIconImage->SetColor(_skinPaletteProvider->GetColorPaletteFor(skin).Area.Color);
        }
    }
    // The size starts from the default on every refresh, so a card reused for another skin type
    // does not keep the earlier size.
    if (_iconRectTransform.Get() != nullptr) {
        glm::vec2 size = _defaultIconSize;
        const auto match = std::find_if(
            _iconSizesBySkinType.begin(), _iconSizesBySkinType.end(),
            [skin](const SizeBySkinType& entry) { return entry._skinType == skin->GetSkinType(); });
        if (match != _iconSizesBySkinType.end()) {
            size = match->_size;
        }
        _iconRectTransform->SetSizeDelta(size);
    }
}

}  // namespace brevok::Inventory
