/*
 * Checks a loaded album from the outside in: the record itself, its album row, then each set and
 * its stickers. It only reads and logs; what happens to a refused album is up to the caller.
 */
#include "albums/core/data/AlbumRuntimeDataValidator.h"

#include <algorithm>
#include <string>

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumRuntimeData.h"
#include "platform/core/Log.h"

namespace brevok::App::Albums {
namespace {

void Refuse(const std::string& text) {
    platform::Log::Warning("AlbumRuntimeDataValidator", "ValidateRuntimeData", text);
}

}  // namespace

bool AlbumRuntimeDataValidator::ValidateRuntimeData(const AlbumRuntimeData& album) const {
    // Comes first so that the later steps can count on a gen id and at least one set.
    if (!album.IsValid()) {
        Refuse("album " + std::to_string(album.Number) + " is not a valid record");
        return false;
    }
    const AlbumConfigsContainer& container = _configProvider.ConfigsContainer();
    const std::vector<AlbumGenData>& albums = container.AlbumsGenDataContainer().Albums();
    // Searches the rows directly because the container's GetData has a fallback, which would hide
    // a missing row.
    if (std::none_of(albums.begin(), albums.end(),
                     [&](const AlbumGenData& row) { return row.Id == album.GenId; })) {
        Refuse("album row " + album.GenId + " no longer exists");
        return false;
    }
    for (const StickersSetRuntimeData& set : album.StickersSets()) {
        if (!container.StickersSetsGenDataContainer().HasData(set.GenId)) {
            Refuse("set row " + set.GenId + " no longer exists");
            return false;
        }
        // Asked before GetStickersSetConfig below, so that the config is fetched only for an id
        // known to exist.
        if (!_configProvider.ContainsStickersSetConfig(set.SetId)) {
            Refuse("set config " + set.SetId + " no longer exists");
            return false;
        }
        const StickersSetConfig& setConfig = _configProvider.GetStickersSetConfig(set.SetId);
        // Checked in one direction only: a sticker the config has and the album lacks does not
        // refuse the album.
        for (const StickerRuntimeData& sticker : set.Stickers()) {
            if (!setConfig.ContainsStickerConfig(sticker.Id)) {
                Refuse("sticker " + sticker.Id + " is no longer in set " + set.SetId);
                return false;
            }
        }
    }
    return true;
}

}  // namespace brevok::App::Albums
