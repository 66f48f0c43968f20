// The core check of a loaded album against the configuration: a valid record, its album row exists,
// and for every set its set row and set config exist and every sticker is one of that set config.
// The first failure decides; each is logged with the id that is missing.
#pragma once

#include "albums/core/data/IAlbumRuntimeDataValidator.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {

class AlbumsConfigProvider;

class AlbumRuntimeDataValidator final : public IAlbumRuntimeDataValidator {
public:
    using Interfaces = platform::di::Interfaces<IAlbumRuntimeDataValidator>;
    using Inject = platform::di::Inject<const AlbumsConfigProvider&>;
    explicit AlbumRuntimeDataValidator(const AlbumsConfigProvider& configProvider)
        : _configProvider(configProvider) {}

    [[nodiscard]] bool ValidateRuntimeData(const AlbumRuntimeData& album) const override;

private:
    const AlbumsConfigProvider& _configProvider;
};

}  // namespace brevok::App::Albums
