// Read-only sets of the upgrade types, for loops over every stat an upgrade touches.
//
// The sets are constants; references to them are valid for the process. Any thread.
#pragma once

#include <array>
#include <string_view>

#include "app/types/EUpgradeType.h"

namespace app {

class UpgradeTypeExtensions {
public:
    // Every value in value order, None first.
    static constexpr std::array<EUpgradeType, 6> ALL_UPGRADES{
        EUpgradeType::None,  EUpgradeType::Limit, EUpgradeType::Start,
        EUpgradeType::Spawn, EUpgradeType::Speed, EUpgradeType::DuplicateOnSpawn};
    // ALL_UPGRADES without None.
    static constexpr std::array<EUpgradeType, 5> USED_UPGRADES{EUpgradeType::Limit, EUpgradeType::Start,
                                                               EUpgradeType::Spawn, EUpgradeType::Speed,
                                                               EUpgradeType::DuplicateOnSpawn};
    // The types the player buys levels of, in shop order.
    static constexpr std::array<EUpgradeType, 3> UPGRADABLE_UPGRADES{EUpgradeType::Start, EUpgradeType::Spawn,
                                                                     EUpgradeType::Limit};

    // The member's name ("Limit"); "None" for a value that is no member.
    [[nodiscard]] static constexpr std::string_view MemberName(EUpgradeType type) {
        switch (type) {
            case EUpgradeType::Limit: return "Limit";
            case EUpgradeType::Start: return "Start";
            case EUpgradeType::Spawn: return "Spawn";
            case EUpgradeType::Speed: return "Speed";
            case EUpgradeType::DuplicateOnSpawn: return "DuplicateOnSpawn";
            case EUpgradeType::None: break;
        }
        return "None";
    }
    // The member named name exactly; false, type untouched, for any other text.
    [[nodiscard]] static constexpr bool TryParse(std::string_view name, EUpgradeType& type) {
        for (EUpgradeType member : ALL_UPGRADES) {
            if (MemberName(member) == name) {
                type = member;
                return true;
            }
        }
        return false;
    }
};

}  // namespace app
