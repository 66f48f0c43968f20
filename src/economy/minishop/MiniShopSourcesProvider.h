// The sources config grouped by item type (ignoring case: "Soft" and "soft" are one group), each
// group in config order. Built once; never changes. Main thread or any.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "economy/minishop/MiniShopIdLess.h"
#include "economy/minishop/MiniShopSourceData.h"
#include "economy/minishop/MiniShopSourcesConfig.h"
#include "platform/di/Inject.h"

namespace brevok::MiniShop {

class MiniShopSourcesProvider final {
public:
    using Inject = platform::di::Inject<const MiniShopSourcesConfig&>;
    explicit MiniShopSourcesProvider(const MiniShopSourcesConfig& config);
    MiniShopSourcesProvider(const MiniShopSourcesProvider&) = delete;
    MiniShopSourcesProvider& operator=(const MiniShopSourcesProvider&) = delete;

    [[nodiscard]] bool HasSources(std::string_view itemType) const;
    // The group's sources in order; an item type with no group is std::out_of_range.
    [[nodiscard]] const std::vector<MiniShopSourceData>& GetSources(std::string_view itemType) const;

private:
    std::map<std::string, std::vector<MiniShopSourceData>, MiniShopIdLess> _sources;
};

}  // namespace brevok::MiniShop
