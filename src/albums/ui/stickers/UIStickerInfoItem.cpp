/*
 * Copies a sticker's icon sprite and title term from its config into two UI elements and keeps no
 * reference to the config afterwards.
 */
#include "albums/ui/stickers/UIStickerInfoItem.h"

#include "albums/core/config/AlbumsConfig.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brevok::App::Albums::UI {

void UIStickerInfoItem::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors&) {
    registry.Register<UIStickerInfoItem>("UIStickerInfoItem")
        .Field("iconImage", &UIStickerInfoItem::_iconImage)
        .Field("titleText", &UIStickerInfoItem::_titleText);
}

void UIStickerInfoItem::SetData(const StickerConfig& config) {
    // Each element is checked on its own, so a template that binds only the icon or only the title
    // still shows that part.
    if (platform::Image* icon = _iconImage.Get()) {
        icon->SetSpriteName(config.IconSprite());
    }
    if (platform::Text* title = _titleText.Get()) {
        title->SetTerm(config.TitleLocalizedString());
    }
}

void UIStickerInfoItem::ClearData() {
    if (platform::Image* icon = _iconImage.Get()) {
        icon->SetSpriteName({});
    }
}

}  // namespace brevok::App::Albums::UI
