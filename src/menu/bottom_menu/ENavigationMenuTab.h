// The tabs of the bottom navigation.
#pragma once

#include <string_view>

namespace brevok::BottomMenu {

enum class ENavigationMenuTab {
    NONE = 0,
    MAIN = 1,
    INVENTORY = 2,
    STORE = 3,
    PVP = 4,
    PERKS = 5,
    CORE_UPGRADES = 6,
    ALBUMS = 7
};

[[nodiscard]] std::string_view TabName(ENavigationMenuTab tab);

}  // namespace brevok::BottomMenu
