// The tutorial button of a store booster slot: its parameter is the id of the booster the slot
// shows, set by the slot each time it is given one; a change fades a shown highlight first.
#pragma once

#include <string_view>

#include "menu/tutorials/view/UIAppTutorialButton.h"

namespace brevok::Boosters {

class UIBoosterSlotTutorialButton final : public Dravik::Tutorials::UIAppTutorialButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void SetBoosterId(std::string_view boosterId);
};

}  // namespace brevok::Boosters
