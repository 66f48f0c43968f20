/*
 * Derives the tutorial parameter from the linked tab view on each enable, so it follows the tab
 * the button is attached to.
 */
#include "menu/bottom_menu/UIBottomMenuTabTutorialButton.h"

#include "menu/bottom_menu/UIBottomMenuTabView.h"

namespace brevok::BottomMenu {

void UIBottomMenuTabTutorialButton::Register(platform::ComponentRegistry& registry,
                                             platform::di::ComponentInjectors& injectors) {
    auto type = injectors.Register<UIBottomMenuTabTutorialButton>(registry, "UIBottomMenuTabTutorialButton");
    RegisterAppFields(type);
    type.Field("tab", &UIBottomMenuTabTutorialButton::_tab);
}

void UIBottomMenuTabTutorialButton::OnInjectedEnable() {
    const UIBottomMenuTabView* tab = _tab.Get();
    // Set ahead of the base class's enabling; without a linked tab the parameter is nullopt rather
    // than an empty name.
    SetParameter(tab != nullptr ? ParameterView(TabName(tab->MenuTab())) : std::nullopt);
    UIAppTutorialButton::OnInjectedEnable();
}

}  // namespace brevok::BottomMenu
