// What one mini shop source entry names: the kind of source and its argument (a store group, a
// product id, a quest collection id; empty when the source needs none).
#pragma once

#include <string>

namespace brevok::MiniShop {

struct MiniShopSourceData {
    std::string SourceId;
    std::string Data;
};

}  // namespace brevok::MiniShop
