/*
 * OnInjectedEnable turns the linked card's kind into the tutorial parameter, then hands over to
 * the base class's enable step.
 */
#include "abilities/bonuses/ui/UIBonusCardTutorialButton.h"

#include <cctype>
#include <string>

#include "abilities/bonuses/ui/UIBonusCardView.h"

namespace brevok::Bonuses {

void UIBonusCardTutorialButton::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    auto type = injectors.Register<UIBonusCardTutorialButton>(registry, "UIBonusCardTutorialButton");
    RegisterAppFields(type);
    type.Field("card", &UIBonusCardTutorialButton::_card);
}

void UIBonusCardTutorialButton::OnInjectedEnable() {
    if (const UI::UIBonusCardView* card = _card.Get()) {
        std::string parameter(BonusTypeExtensions::MemberName(card->BonusType()));
        for (char& c : parameter) {
            // std::tolower is undefined for negative char values, hence the cast to unsigned char.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        SetParameter(ParameterView(parameter));
    }
    // Runs last so that the base class starts with the parameter already set.
    UIAppTutorialButton::OnInjectedEnable();
}

}  // namespace brevok::Bonuses
