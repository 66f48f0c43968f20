// The tutorial button of a bottom-menu tab: its parameter is the tab's name ("STORE", "INVENTORY",
// ...), taken from the tab view each time the button goes live, so one element id
// ("bottom_menu_tab") names any tab. Main thread only.
#pragma once

#include "menu/tutorials/view/UIAppTutorialButton.h"
#include "platform/scene/Ref.h"

namespace brevok::BottomMenu {

class UIBottomMenuTabView;

class UIBottomMenuTabTutorialButton final : public Dravik::Tutorials::UIAppTutorialButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

protected:
    void OnInjectedEnable() override;

private:
    platform::Ref<UIBottomMenuTabView> _tab;
};

}  // namespace brevok::BottomMenu
