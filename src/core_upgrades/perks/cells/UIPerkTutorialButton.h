// The tutorial button of a perk: its parameter is the perk's type in lower case and its level,
// "start_1" for the Start perk of level 1, so a tutorial step can find one perk of the tree. The
// perk's content sets it with every record it shows; a change fades a shown highlight first.
#pragma once

#include "menu/tutorials/view/UIAppTutorialButton.h"

namespace brevok::CoreUpgrades::Perks {

struct PerkItemData;

class UIPerkTutorialButton final : public Dravik::Tutorials::UIAppTutorialButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void UpdateContent(const PerkItemData& data);
};

}  // namespace brevok::CoreUpgrades::Perks
