// What the albums read of their configuration: the feature switch (local, or remote with the local
// value as default), the set and sticker configs, and the pack and safe styles with their fallbacks.
// Caches nothing, so a remote value or a sheet applied later counts at the next call.
#pragma once

#include <string_view>
#include <vector>

#include "albums/core/config/AlbumConfigsContainer.h"
#include "albums/core/config/AlbumsConfig.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class AlbumsRemoteConfig;

class AlbumsConfigProvider final {
public:
    using Inject =
        platform::di::Inject<const AlbumsConfig&, const AlbumConfigsContainer&, const AlbumsRemoteConfig&>;
    AlbumsConfigProvider(const AlbumsConfig& config, const AlbumConfigsContainer& configsContainer,
                         const AlbumsRemoteConfig& remoteConfig)
        : _config(config), _configsContainer(configsContainer), _remoteConfig(remoteConfig) {}
    AlbumsConfigProvider(const AlbumsConfigProvider&) = delete;
    AlbumsConfigProvider& operator=(const AlbumsConfigProvider&) = delete;

    [[nodiscard]] const AlbumsConfig& Config() const { return _config; }
    [[nodiscard]] const AlbumConfigsContainer& ConfigsContainer() const { return _configsContainer; }

    // The local switch when remote configuration is ignored (the remote key is then never read),
    // else "event_albums_enabled" with the local switch as default.
    [[nodiscard]] bool IsEnabled() const;

    [[nodiscard]] bool ContainsStickersSetConfig(std::string_view setId) const;
    // In asset order.
    [[nodiscard]] const std::vector<StickersSetConfig>& GetStickersSetConfigs() const;
    // Throws std::invalid_argument "AlbumsConfig->GetStickersSetConfig: config with id {setId} not
    // found" when no set has that id.
    [[nodiscard]] const StickersSetConfig& GetStickersSetConfig(std::string_view setId) const;
    // The set as above; throws std::invalid_argument "AlbumsConfig->GetStickerConfig: config with id
    // {stickerId} not found in set with id {setId}" when the set has no such sticker.
    [[nodiscard]] const StickerConfig& GetStickerConfig(std::string_view setId,
                                                        std::string_view stickerId) const;
    // StickersPackStylesData::GetConfig over the asset's pack styles (with its fallback).
    [[nodiscard]] const StickersPackStyleConfig& GetPackStyleConfig(std::string_view styleId) const;
    // SafesStylesData::GetConfig over the asset's safe styles (with its fallback).
    [[nodiscard]] const SafeStyleConfig& GetSafeStyleConfig(std::string_view styleId) const;

private:
    const AlbumsConfig& _config;
    const AlbumConfigsContainer& _configsContainer;
    const AlbumsRemoteConfig& _remoteConfig;
};

}  // namespace brevok::App::Albums
