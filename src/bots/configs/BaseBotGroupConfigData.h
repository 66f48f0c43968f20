// One named group of item ids (behaviours, presets or skins) and how it hands them out.
#pragma once

#include <string>
#include <vector>

#include "bots/configs/EGroupItemSelectionMode.h"

namespace brevok::Bots {

struct BaseBotGroupConfigData {
    std::string _id;
    EGroupItemSelectionMode _selectionMode = EGroupItemSelectionMode::RANDOM;
    // Order matters for the sequential modes.
    std::vector<std::string> _items;

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] EGroupItemSelectionMode SelectionMode() const { return _selectionMode; }
    [[nodiscard]] const std::vector<std::string>& Items() const { return _items; }
};

}  // namespace brevok::Bots
