/*
 * Fills three text nodes from a skin, or empties them when there is none. One local helper handles
 * both cases and skips a text that is not set.
 */
#include "offers/ui/UISkinOfferHeaderWidget.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::OfferSystem::UI {

void UISkinOfferHeaderWidget::Register(platform::ComponentRegistry& registry) {
    using W = UISkinOfferHeaderWidget;
    registry.Register<W>("UISkinOfferHeaderWidget")
        .Field("titleText", &W::_titleText)
        .Field("abilityDescriptionText", &W::_abilityDescriptionText)
        .Field("rarityText", &W::_rarityText);
}

void UISkinOfferHeaderWidget::SetSkin(const Skins::BrevokSkin* skin) {
    const auto show = [](const platform::Ref<platform::Text>& ref, std::string term) {
        if (platform::Text* text = ref.Get()) {
            // An empty term is written as plain text, so that no lookup is made for an empty key
            // and the previous skin's words do not stay.
            if (term.empty()) {
                text->SetText("");
            } else {
                text->SetTerm(std::move(term));
            }
        }
    };
    if (skin == nullptr) {
        show(_titleText, "");
        show(_abilityDescriptionText, "");
        show(_rarityText, "");
        return;
    }
    // These are localization terms, not finished words, hence SetTerm in the helper.
    show(_titleText, skin->TitleLocalizedString());
    show(_abilityDescriptionText, skin->DescriptionLocalizedString());
    show(_rarityText, Skins::RarityTypeExtensions::GetLocalizedString(skin->Rarity()));
}

}  // namespace brevok::OfferSystem::UI
