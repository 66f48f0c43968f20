// The mini shop's sources in the order they show: each entry names the item type whose popup lists
// it (a currency id, or "Shard" for a skin's fragments), the kind of source and its argument.
// Content form (assets/configs/minishop_sources.json): {"sources": [{"group_id", "source_id",
// "data"}]}; an entry without a group or a source id is logged and left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace brevok::MiniShop {

struct MiniShopSourceConfigEntry {
    std::string GroupId;
    std::string SourceId;
    std::string Data;
};

struct MiniShopSourcesConfig {
    std::vector<MiniShopSourceConfigEntry> Sources;

    [[nodiscard]] static MiniShopSourcesConfig Load(const nlohmann::ordered_json& json,
                                                    std::string_view source);
};

}  // namespace brevok::MiniShop
