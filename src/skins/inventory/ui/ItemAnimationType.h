// How a card widget animates a new snapshot.
#pragma once

namespace brevok::Inventory {

enum class ItemAnimationType { None = 0, Upgrade = 1, Equip = 2 };

}  // namespace brevok::Inventory
