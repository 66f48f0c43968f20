/*
 * Turns the sources JSON into a list of entries in array order. A missing list gives an empty
 * config without a warning here, while one that is not an array gives an empty config with a
 * warning.
 */
#include "economy/minishop/MiniShopSourcesConfig.h"

#include "economy/content/ContentReader.h"

namespace brevok::MiniShop {

MiniShopSourcesConfig MiniShopSourcesConfig::Load(const nlohmann::ordered_json& json,
                                                  std::string_view source) {
    Content::ContentReader reader(json, "MiniShopSourcesConfig", std::string(source));
    MiniShopSourcesConfig config;
    if (const nlohmann::ordered_json* sources = reader.Find("sources")) {
        if (!sources->is_array()) {
            reader.Warn("'sources' is not an array; no sources");
        } else {
            for (std::size_t i = 0; i < sources->size(); ++i) {
                // The index counts from zero, so the third entry of "a.json" is named "a.json:
                // sources[2]".
                const std::string place = std::string(source) + ": sources[" + std::to_string(i) + "]";
                Content::ContentReader entryReader((*sources)[i], "MiniShopSourcesConfig", place);
                MiniShopSourceConfigEntry entry;
                entryReader.Read("group_id", entry.GroupId);
                entryReader.Read("source_id", entry.SourceId);
                entryReader.Read("data", entry.Data);
                entryReader.Finish();
                // An empty data value passes, because some sources take no argument. Finish has
                // already run, so a skipped entry gets the same closing step as a kept one.
                if (entry.GroupId.empty() || entry.SourceId.empty()) {
                    entryReader.Warn("no group_id or source_id; entry skipped");
                    continue;
                }
                config.Sources.push_back(std::move(entry));
            }
        }
    }
    reader.Finish();
    return config;
}

}  // namespace brevok::MiniShop
