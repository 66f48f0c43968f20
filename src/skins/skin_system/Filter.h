// The skin query: each field is one condition; NoMatter (and an empty array) means no condition,
// so a default Filter matches every game skin.
#pragma once

#include <string>
#include <vector>

#include "skins/skin_system/Skin.h"

namespace Quenby::SkinSystem {

enum class EAvailability { NoMatter = 0, Available = 1, NotAvailable = 2 };
enum class EUnlocking { NoMatter = 0, Unlocked = 1, Locked = 2 };
enum class EHasCard { NoMatter = 0, HasCard = 1, HasNotCard = 2 };
enum class ECanDropFragments { NoMatter = 0, CanDrop = 1, CantDrop = 2 };
enum class EShowInInventory { NoMatter = 0, Show = 1, Hide = 2 };
enum class EUpgrade {
    NoMatter = 0,
    Available = 1,
    AvailableBySoft = 2,
    AvailableByFragments = 3,
    NotAvailable = 4
};

struct Filter {
    std::vector<std::string> Groups;
    std::vector<std::string> ExcludeGroups;
    std::vector<SkinType> SkinTypes;
    EAvailability Availability = EAvailability::NoMatter;
    EUnlocking Unlocking = EUnlocking::NoMatter;
    EHasCard HasCard = EHasCard::NoMatter;
    ECanDropFragments CanDropFragments = ECanDropFragments::NoMatter;
    EShowInInventory ShowInInventory = EShowInInventory::NoMatter;
    EUpgrade Upgrade = EUpgrade::NoMatter;
};

}  // namespace Quenby::SkinSystem
