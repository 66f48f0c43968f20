// Skin fragments as the shard popup reads them: a skin's count now and its changes (skin id, new
// count). The skins' fragments bind it in the composition. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace brevok::MiniShop {

class IMiniShopFragments {
public:
    virtual ~IMiniShopFragments() = default;
    [[nodiscard]] virtual int GetFragmentsAmountFor(std::string_view skinId) const = 0;
    platform::Event<const std::string&, int> Changed;
};

}  // namespace brevok::MiniShop
