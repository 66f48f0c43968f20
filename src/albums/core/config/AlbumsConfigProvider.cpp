/*
 * Answers questions about the albums configuration by reading the referenced config objects afresh
 * on each call. Set and sticker lookups scan the sets here and throw on an unknown id, whereas
 * style lookups are passed on to the style collections, which return a fallback instead.
 */
#include "albums/core/config/AlbumsConfigProvider.h"

#include <stdexcept>
#include <string>

#include "albums/core/config/AlbumsRemoteConfig.h"

namespace brevok::App::Albums {

bool AlbumsConfigProvider::IsEnabled() const {
    if (_config.IgnoreRemoteConfig()) {
        return _config.IsEnabled();
    }
    // The local switch is handed over as the default: with a local value of true, the remote
    // config is asked with true as its default.
    return _remoteConfig.IsEnabled(_config.IsEnabled());
}

// Lets a caller test an id first, as GetStickersSetConfig throws for one that is missing.
bool AlbumsConfigProvider::ContainsStickersSetConfig(std::string_view setId) const {
    for (const StickersSetConfig& set : _config.StickersSets()) {
        if (set.Id() == setId) {
            return true;
        }
    }
    return false;
}

const std::vector<StickersSetConfig>& AlbumsConfigProvider::GetStickersSetConfigs() const {
    return _config.StickersSets();
}

// The reference points into the config's own list, so replacing the sets through SetStickersSets
// invalidates it.
const StickersSetConfig& AlbumsConfigProvider::GetStickersSetConfig(std::string_view setId) const {
    for (const StickersSetConfig& set : _config.StickersSets()) {
        if (set.Id() == setId) {
            return set;
        }
    }
    throw std::invalid_argument("AlbumsConfig->GetStickersSetConfig: config with id " + std::string(setId) +
                                " not found");
}

const StickerConfig& AlbumsConfigProvider::GetStickerConfig(std::string_view setId,
                                                            std::string_view stickerId) const {
    // An unknown set throws from this call with the set's message, so the error below always means
    // that the set exists but lacks the sticker.
    const StickersSetConfig& set = GetStickersSetConfig(setId);
    for (const StickerConfig& sticker : set.StickerConfigs()) {
        if (sticker.Id() == stickerId) {
            return sticker;
        }
    }
    throw std::invalid_argument("AlbumsConfig->GetStickerConfig: config with id " + std::string(stickerId) +
                                " not found in set with id " + std::string(setId));
}

const StickersPackStyleConfig& AlbumsConfigProvider::GetPackStyleConfig(std::string_view styleId) const {
    return _config.StickersPackStyles().GetConfig(styleId);
}

const SafeStyleConfig& AlbumsConfigProvider::GetSafeStyleConfig(std::string_view styleId) const {
    return _config.SafesStyles().GetConfig(styleId);
}

}  // namespace brevok::App::Albums
