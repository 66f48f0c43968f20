/*
 * Registers the tutorial button and swaps its booster id in a fixed order: fade, set, highlight
 * again.
 */
#include "skins/boosters/store/UIBoosterSlotTutorialButton.h"

namespace brevok::Boosters {

void UIBoosterSlotTutorialButton::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    auto type = injectors.Register<UIBoosterSlotTutorialButton>(registry, "UIBoosterSlotTutorialButton");
    RegisterAppFields(type);
}

void UIBoosterSlotTutorialButton::SetBoosterId(std::string_view boosterId) {
    // An empty id clears the parameter instead of storing an empty text.
    const ParameterView parameter = boosterId.empty() ? std::nullopt : ParameterView(boosterId);
    if (Parameter() == parameter) {
        return;
    }
    // The fade needs the old parameter, the one the highlight was shown with, so it must come
    // before SetParameter.
    if (IsHighlighted()) {
        FadeElement(Id(), Parameter());
    }
    SetParameter(parameter);
    if (IsActivated()) {
        HighlightElementIfNeeded();
    }
}

}  // namespace brevok::Boosters
