/*
 * Checks one sticker's saved state and converts it to and from a JSON object, with the rarity
 * stored as its number.
 */
#include "albums/core/data/StickerRuntimeData.h"

#include <nlohmann/json.hpp>

namespace brevok::App::Albums {

bool StickerRuntimeData::IsValid() const {
    return !SetId.empty() && !Id.empty() && Rarity != EStickerRarity::NONE;
}

void to_json(nlohmann::ordered_json& json, const StickerRuntimeData& data) {
    json = nlohmann::ordered_json::object();
    json["SetId"] = data.SetId;
    json["Id"] = data.Id;
    json["Rarity"] = static_cast<int>(data.Rarity);
    json["IsUnlocked"] = data.IsUnlocked;
    json["IsViewed"] = data.IsViewed;
}

// A default stands in for a missing field only. A field of the wrong type, such as a number for
// Id, makes nlohmann throw, and AlbumsPrefsProvider::TryParse catches that when the record is read
// through it.
void from_json(const nlohmann::ordered_json& json, StickerRuntimeData& data) {
    data.SetId = json.value("SetId", std::string());
    data.Id = json.value("Id", std::string());
    // A number outside the enum reads as NONE, which makes the sticker (and its album) invalid.
    EStickerRarity rarity = EStickerRarity::NONE;
    (void)StickerRarityExtensions::TryFromInt(json.value("Rarity", 0), rarity);
    data.Rarity = rarity;
    data.IsUnlocked = json.value("IsUnlocked", false);
    data.IsViewed = json.value("IsViewed", false);
}

}  // namespace brevok::App::Albums
