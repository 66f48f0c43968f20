/*
 * Forwards pack and style look-ups to the configuration and caches nothing, so what it returns are
 * references, not copies of its own.
 */
#include "albums/core/packs/AlbumStickersPackStyleProvider.h"

#include "albums/core/config/AlbumsConfigProvider.h"

namespace brevok::App::Albums {

const StickersPackGenData& AlbumStickersPackStyleProvider::GetPack(std::string_view packId) const {
    return _config.ConfigsContainer().StickersPacksDataContainers().GetData(packId);
}

// The fallbacks chain: an unknown pack id gives the style of the last configured pack.
const StickersPackStyleConfig& AlbumStickersPackStyleProvider::GetStyleForPack(
    std::string_view packId) const {
    return GetStyle(GetPack(packId).StyleId);
}

const StickersPackStyleConfig& AlbumStickersPackStyleProvider::GetStyle(std::string_view styleId) const {
    return _config.GetPackStyleConfig(styleId);
}

}  // namespace brevok::App::Albums
