/*
 * Adds an amount text to the extra item view, written from the hook that the base view calls at
 * the end of each refresh.
 */
#include "economy/store/ui/UIExtraCurrencyItemView.h"

#include "economy/currencies/CurrencyHelper.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/ui/Text.h"

namespace brevok::Store {

void UIExtraCurrencyItemView::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIExtraCurrencyItemView>(registry, "UIExtraCurrencyItemView");
    // Puts the base view's fields on this type's registration, so "groupId" and the buttons can be
    // set here too.
    RegisterFields(registration);
    registration.Field("amountText", &UIExtraCurrencyItemView::_amountText);
}

void UIExtraCurrencyItemView::OnAvailabilityUpdated(bool available) {
    platform::Text* text = _amountText.Get();
    // Once nothing is left, the text keeps its last amount.
    if (available && text != nullptr) {
        text->SetText(Quenby::Currencies::CurrencyHelper::FormatPrice(CurrentReward().RewardAmount));
    }
}

}  // namespace brevok::Store
