/*
 * Recolours the outlines of a list of texts from the style's hex colour. The colour is parsed once
 * before any text is touched, so a bad value changes none of them.
 */
#include "skins/boosters/screen/UIBoosterTextsMaterialSwitcher.h"

#include "platform/core/Log.h"
#include "platform/render/Color.h"
#include "platform/render/TextStyle.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "skins/boosters/BoosterStylesConfig.h"

namespace brevok::Boosters {

void UIBoosterTextsMaterialSwitcher::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIBoosterTextsMaterialSwitcher>("UIBoosterTextsMaterialSwitcher")
        .Field("outlinedTexts", &UIBoosterTextsMaterialSwitcher::_outlinedTexts);
}

void UIBoosterTextsMaterialSwitcher::SetOutlinedTextsColor(const BoosterStyleConfig& style) {
    // An empty value counts as no outline set: the texts keep their present outlines, including
    // those from an earlier style, and no warning is logged.
    if (style.OutlinedTextFontMaterial().empty()) {
        return;
    }
    platform::Color outline;
    if (!platform::Color::TryParseHex(style.OutlinedTextFontMaterial(), outline)) {
        platform::Log::Warning("UIBoosterTextsMaterialSwitcher", "SetOutlinedTextsColor",
                               "style '" + style.StyleId() + "' has an unreadable font material '" +
                                   style.OutlinedTextFontMaterial() + "'");
        return;
    }
    for (const platform::Ref<platform::Text>& ref : _outlinedTexts) {
        if (platform::Text* text = ref.Get()) {
            // Edits a copy of the text's whole style and sets it back, so everything but the
            // outline colour is kept.
            platform::TextStyle textStyle = text->Style();
            textStyle.outlineColor = outline;
            text->SetStyle(textStyle);
        }
    }
}

}  // namespace brevok::Boosters
