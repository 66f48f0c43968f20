// The packs-by-wins module's check of a loaded album: its progress needs nothing of the
// configuration (an entry index is taken modulo the entries), so every album passes.
#pragma once

#include "albums/core/data/IAlbumRuntimeDataValidator.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums::StickersPacksByLevel {

class StickersPacksByLevelRuntimeDataValidator final : public IAlbumRuntimeDataValidator {
public:
    using Interfaces = platform::di::Interfaces<IAlbumRuntimeDataValidator>;

    // Always true.
    [[nodiscard]] bool ValidateRuntimeData(const AlbumRuntimeData&) const override { return true; }
};

}  // namespace brevok::App::Albums::StickersPacksByLevel
