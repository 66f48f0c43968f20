// A tutorial target on a perk: its parameter is the perk's type in lower case and its level,
// "start_1" for the Start perk of level 1, so a tutorial step can find one perk of the tree. The
// perk's content sets it with every record it shows. Field: "parameter".
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::CoreUpgrades::Perks {

struct PerkItemData;

class UIPerkTutorialButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] const std::string& Parameter() const { return _parameter; }
    void UpdateContent(const PerkItemData& data);

    std::string _parameter;
};

}  // namespace brevok::CoreUpgrades::Perks
