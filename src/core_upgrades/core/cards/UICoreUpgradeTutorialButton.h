// A tutorial target on a core-upgrade card: its parameter is the card's upgrade type by member name
// ("Start", "Spawn", "Limit"), so a tutorial step can find the card of one type. The card's state
// presenters set it whenever they are given data. Field: "parameter".
#pragma once

#include <string>

#include "app/types/EUpgradeType.h"
#include "platform/scene/Component.h"

namespace brevok::CoreUpgrades {

class UICoreUpgradeTutorialButton final : public platform::Component {
public:
    [[nodiscard]] const std::string& Parameter() const { return _parameter; }
    // The parameter becomes the type's member name; a value that is no member is written as its number.
    void SetUpgradeType(app::EUpgradeType upgradeType);

    std::string _parameter;
};

}  // namespace brevok::CoreUpgrades
