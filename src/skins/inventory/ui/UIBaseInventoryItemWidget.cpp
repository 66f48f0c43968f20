/*
 * Stateless helpers for card widgets, which show or hide canvas groups and turn content keys into
 * image paths.
 */
#include "skins/inventory/ui/UIBaseInventoryItemWidget.h"

#include "platform/ui/CanvasGroup.h"

namespace brevok::Inventory {

void UIBaseInventoryItemWidget::SetShown(platform::CanvasGroup* group, bool shown) {
    if (group == nullptr) {
        return;
    }
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

void UIBaseInventoryItemWidget::SetAlpha(platform::CanvasGroup* group, bool shown) {
    if (group != nullptr) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

std::string UIBaseInventoryItemWidget::ImagePath(std::string_view assetKey) {
    const std::size_t slash = assetKey.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? assetKey : assetKey.substr(slash + 1);
    // The dot is looked for after the last slash, so a dotted folder does not count:
    // "images/v1.2/blue" becomes "images/v1.2/blue.png", while "images/blue.jpg" is kept.
    if (assetKey.empty() || name.find('.') != std::string_view::npos) {
        return std::string(assetKey);
    }
    return std::string(assetKey) + ".png";
}

}  // namespace brevok::Inventory
