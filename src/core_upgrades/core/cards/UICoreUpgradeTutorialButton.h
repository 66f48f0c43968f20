// The tutorial button of a core-upgrade card: its parameter is the card's upgrade type by member
// name ("Start", "Spawn", "Limit"), so a step can name the card of one type. The card's state
// presenters set it whenever they are given data; a changed type fades a shown highlight first.
#pragma once

#include "app/types/EUpgradeType.h"
#include "menu/tutorials/view/UIAppTutorialButton.h"

namespace brevok::CoreUpgrades {

class UICoreUpgradeTutorialButton final : public Dravik::Tutorials::UIAppTutorialButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // The parameter becomes the type's member name; a value that is no member is written as its number.
    void SetUpgradeType(app::EUpgradeType upgradeType);
};

}  // namespace brevok::CoreUpgrades
