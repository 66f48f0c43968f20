// A check a loaded album must pass to be used; every bound validator is asked, and one false refuses
// the album.
#pragma once

namespace brevok::App::Albums {

class AlbumRuntimeData;

class IAlbumRuntimeDataValidator {
public:
    virtual ~IAlbumRuntimeDataValidator() = default;
    [[nodiscard]] virtual bool ValidateRuntimeData(const AlbumRuntimeData& album) const = 0;
};

}  // namespace brevok::App::Albums
