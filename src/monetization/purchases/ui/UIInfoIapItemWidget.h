// The product's title, description and price. The price shows the store's localized text (with its
// currency symbol) when "priceTextUseLocalizedString" is on and the price label's fonts can draw every
// character of it, otherwise the ISO-coded price text. Fields: "titleText", "descriptionText",
// "priceText" (each optional), "priceTextUseLocalizedString" (default true).
#pragma once

#include <string_view>

#include "monetization/purchases/ui/UIBaseIapProductWidget.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace platform {
class ComponentRegistry;
}

namespace Quenby::Purchases::UI {

class UIInfoIapItemWidget final : public UIBaseIapProductWidget {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Writes the texts into the labels that are set; true.
    bool TryUpdateProductInfo(const ProductData& product) override;

    // Whether label's fonts (fallbacks included) have a glyph for every character of text; true when
    // the label is in no UI, which cannot tell.
    [[nodiscard]] static bool CanDraw(const platform::Text& label, std::string_view text);

private:
    platform::Ref<platform::Text> _titleText;
    platform::Ref<platform::Text> _descriptionText;
    platform::Ref<platform::Text> _priceText;
    bool _priceTextUseLocalizedString = true;
};

}  // namespace Quenby::Purchases::UI
