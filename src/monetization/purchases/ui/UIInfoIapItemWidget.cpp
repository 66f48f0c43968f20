/*
 * Writes a product's texts into the labels that are set and chooses between two forms of its
 * price. The choice rests on CanDraw, which walks the localized text and asks the label's fonts
 * for each glyph, so a missing currency sign replaces the whole price text and not just one
 * character.
 */
#include "monetization/purchases/ui/UIInfoIapItemWidget.h"

#include "platform/core/Utf8.h"
#include "platform/render/TextSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace Quenby::Purchases::UI {

void UIInfoIapItemWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIInfoIapItemWidget>("UIInfoIapItemWidget")
        .Field("titleText", &UIInfoIapItemWidget::_titleText)
        .Field("descriptionText", &UIInfoIapItemWidget::_descriptionText)
        .Field("priceText", &UIInfoIapItemWidget::_priceText)
        .Field("priceTextUseLocalizedString", &UIInfoIapItemWidget::_priceTextUseLocalizedString);
}

bool UIInfoIapItemWidget::CanDraw(const platform::Text& label, std::string_view text) {
    platform::UiSystem* ui = platform::UiSystem::Of(label.GetGameObject());
    if (ui == nullptr) {
        return true;
    }
    platform::FontLibrary& fonts = ui->GetTextSystem().Fonts();
    const bool bold = label.Style().bold;
    // The loop has no step of its own; Next moves at past the character it decodes. An empty text
    // passes.
    for (std::size_t at = 0; at < text.size();) {
        const char32_t codepoint = platform::utf8::Next(text, at);
        // Plain and no-break spaces leave no visible mark, so a font without a glyph for them does
        // not rule the text out.
        if (codepoint == U' ' || codepoint == U'\u00A0') {
            continue;
        }
        // FaceFor only picks a face for the character; HasGlyph then confirms that this face has
        // it in the label's weight.
        if (!fonts.HasGlyph(fonts.FaceFor(codepoint, bold), bold, codepoint)) {
            return false;
        }
    }
    return true;
}

bool UIInfoIapItemWidget::TryUpdateProductInfo(const ProductData& product) {
    if (platform::Text* title = _titleText.Get()) {
        title->SetText(product.Title);
    }
    if (platform::Text* description = _descriptionText.Get()) {
        description->SetText(product.Description);
    }
    if (platform::Text* price = _priceText.Get()) {
        const bool localized = _priceTextUseLocalizedString && CanDraw(*price, product.LocalizedPriceText);
        price->SetText(localized ? product.LocalizedPriceText : product.PriceText);
    }
    return true;
}

}  // namespace Quenby::Purchases::UI
