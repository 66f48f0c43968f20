/*
 * Pushes a set's config into an icon, a title and a tinted back, or blanks all three. Each part is
 * looked up and tested on its own, so a template without one of them still gets the others.
 */
#include "albums/ui/sets/UIStickersSetInfoItem.h"

#include "albums/core/config/AlbumsConfig.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brevok::App::Albums::UI {

void UIStickersSetInfoItem::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIStickersSetInfoItem>(registry, "UIStickersSetInfoItem")
        .Field("icon", &UIStickersSetInfoItem::_iconImage)
        .Field("title", &UIStickersSetInfoItem::_titleText)
        .Field("coloredBack", &UIStickersSetInfoItem::_coloredBackImage);
}

// No reference to config is kept here, so going to another set, or back from ResetData, needs a
// new call.
void UIStickersSetInfoItem::SetData(const StickersSetConfig& config) {
    if (platform::Image* icon = _iconImage.Get()) {
        icon->SetSpriteName(config.IconSprite());
    }
    if (platform::Text* title = _titleText.Get()) {
        title->SetTerm(config.TitleLocalizedString());
    }
    if (platform::Image* back = _coloredBackImage.Get()) {
        back->SetColor(config.TitleColor());
    }
}

void UIStickersSetInfoItem::ResetData() {
    if (platform::Image* icon = _iconImage.Get()) {
        icon->SetSpriteName({});
    }
    if (platform::Text* title = _titleText.Get()) {
        // The term is cleared along with the text, so neither is left over from the last set.
        title->SetTerm({});
        title->SetText({});
    }
    if (platform::Image* back = _coloredBackImage.Get()) {
        back->SetColor(platform::Color::Rgb(0, 0, 0, 0));
    }
}

}  // namespace brevok::App::Albums::UI
