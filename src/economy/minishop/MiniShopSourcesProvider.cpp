/*
 * Groups the config entries by item type once and serves lookups from that map, handing out
 * references that stay valid as long as the provider lives.
 */
#include "economy/minishop/MiniShopSourcesProvider.h"

#include <stdexcept>

namespace brevok::MiniShop {

MiniShopSourcesProvider::MiniShopSourcesProvider(const MiniShopSourcesConfig& config) {
    for (const MiniShopSourceConfigEntry& entry : config.Sources) {
        // The first entry of a group creates it, and its spelling stays as the key for later ones.
        _sources[entry.GroupId].push_back({entry.SourceId, entry.Data});
    }
}

bool MiniShopSourcesProvider::HasSources(std::string_view itemType) const {
    auto found = _sources.find(itemType);
    return found != _sources.end() && !found->second.empty();
}

const std::vector<MiniShopSourceData>& MiniShopSourcesProvider::GetSources(std::string_view itemType) const {
    auto found = _sources.find(itemType);
    if (found == _sources.end()) {
        throw std::out_of_range("MiniShopSourcesProvider: no sources of '" + std::string(itemType) + "'");
    }
    return found->second;
}

}  // namespace brevok::MiniShop
