// The saved state of one sticker of the current album: the set and sticker config it stands for, its
// rarity, and whether the player has found and looked at it. A plain value.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "albums/core/data/EStickerRarity.h"

namespace brevok::App::Albums {

struct StickerRuntimeData {
    std::string SetId;
    std::string Id;
    EStickerRarity Rarity = EStickerRarity::NONE;
    bool IsUnlocked = false;
    bool IsViewed = false;

    // Both ids given and a rarity other than NONE.
    [[nodiscard]] bool IsValid() const;

    friend bool operator==(const StickerRuntimeData&, const StickerRuntimeData&) = default;
};

// {"SetId", "Id", "Rarity" (its number), "IsUnlocked", "IsViewed"}; missing fields keep their defaults.
void to_json(nlohmann::ordered_json& json, const StickerRuntimeData& data);
void from_json(const nlohmann::ordered_json& json, StickerRuntimeData& data);

}  // namespace brevok::App::Albums
