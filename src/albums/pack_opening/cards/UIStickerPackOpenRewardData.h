// The presentation's record of one sticker that came out of an opened pack: its set, its config, the
// sticker state the opening handed back, whether it shows as a duplicate and the stars it paid.
// A plain value.
#pragma once

#include <string>

#include "albums/core/config/AlbumsConfig.h"
#include "albums/core/data/StickerRuntimeData.h"

namespace brevok::App::Albums::PackOpening {

struct UIStickerPackOpenRewardData {
    std::string SetId;
    Albums::StickerConfig StickerConfig;
    Albums::StickerRuntimeData StickerRuntimeData;
    // Owned before this pack, or another copy of it comes later in the same pack.
    bool WasUnlocked = false;
    // 0 for a new sticker.
    int DuplicateStarsAmount = 0;

    // The id of StickerConfig.
    [[nodiscard]] const std::string& StickerId() const { return StickerConfig.Id(); }
};

}  // namespace brevok::App::Albums::PackOpening
