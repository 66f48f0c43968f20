// The badge a store item wears: none, "best" or "popular".
#pragma once

namespace brevok::Store {

enum class EStoreItemBadgeType { NONE = 0, BEST = 1, POPULAR = 2 };

}  // namespace brevok::Store
