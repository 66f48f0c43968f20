// The tutorial button of a pre-battle bonus card: its parameter is the card's bonus kind in lower
// case ("extra_base"), taken from the card each time the button goes live. Main thread only.
#pragma once

#include "menu/tutorials/view/UIAppTutorialButton.h"
#include "platform/scene/Ref.h"

namespace brevok::Bonuses {

namespace UI {
class UIBonusCardView;
}

class UIBonusCardTutorialButton final : public Dravik::Tutorials::UIAppTutorialButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

protected:
    void OnInjectedEnable() override;

private:
    platform::Ref<UI::UIBonusCardView> _card;
};

}  // namespace brevok::Bonuses
