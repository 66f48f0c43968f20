// Looks up the configured pack of an id and its style. An id that is not configured gives the last
// configured pack, a style id that is not configured the last style (both with a warning); with no
// pack or no style configured at all the look-up logs an error and gives an empty record.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class AlbumsConfigProvider;
struct StickersPackGenData;
struct StickersPackStyleConfig;

class AlbumStickersPackStyleProvider final {
public:
    using Inject = platform::di::Inject<const AlbumsConfigProvider&>;
    explicit AlbumStickersPackStyleProvider(const AlbumsConfigProvider& config) : _config(config) {}
    AlbumStickersPackStyleProvider(const AlbumStickersPackStyleProvider&) = delete;
    AlbumStickersPackStyleProvider& operator=(const AlbumStickersPackStyleProvider&) = delete;

    [[nodiscard]] const StickersPackGenData& GetPack(std::string_view packId) const;
    [[nodiscard]] const StickersPackStyleConfig& GetStyleForPack(std::string_view packId) const;
    [[nodiscard]] const StickersPackStyleConfig& GetStyle(std::string_view styleId) const;

private:
    const AlbumsConfigProvider& _config;
};

}  // namespace brevok::App::Albums
