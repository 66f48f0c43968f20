/*
 * Keeps one set's stickers in a shared list, finds them by id, changes their flags and converts
 * the set to and from JSON. The flag setters go through GetStickerData and that through
 * FindStickerData, so an unknown id throws before anything changes. Copies share the list, while
 * DeepCopy and from_json build a new one.
 */
#include "albums/core/data/StickersSetRuntimeData.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace brevok::App::Albums {

// Allocates even for an empty set, because the other methods dereference _stickers without a null
// check.
StickersSetRuntimeData::StickersSetRuntimeData()
    : _stickers(std::make_shared<std::vector<StickerRuntimeData>>()) {}

StickersSetRuntimeData::StickersSetRuntimeData(std::string setId, std::string genId,
                                               std::vector<StickerRuntimeData> stickers, bool isRewardClaimed)
    : SetId(std::move(setId)),
      GenId(std::move(genId)),
      IsRewardClaimed(isRewardClaimed),
      _stickers(std::make_shared<std::vector<StickerRuntimeData>>(std::move(stickers))) {}

// A const set still hands out a changeable sticker, since constness does not pass through the
// shared pointer. The pointer refers into the vector, so it must not be kept across a change that
// adds or removes stickers.
StickerRuntimeData* StickersSetRuntimeData::FindStickerData(std::string_view stickerId) const {
    for (StickerRuntimeData& sticker : *_stickers) {
        if (sticker.Id == stickerId) {
            return &sticker;
        }
    }
    return nullptr;
}

StickerRuntimeData& StickersSetRuntimeData::GetStickerData(std::string_view stickerId) const {
    StickerRuntimeData* sticker = FindStickerData(stickerId);
    if (sticker == nullptr) {
        throw std::invalid_argument("StickersSetRuntimeData->GetStickerData: Sticker with id " +
                                    std::string(stickerId) + " not found in set " + SetId);
    }
    return *sticker;
}

void StickersSetRuntimeData::SetStickerUnlockedState(std::string_view stickerId, bool isUnlocked) const {
    GetStickerData(stickerId).IsUnlocked = isUnlocked;
}

void StickersSetRuntimeData::SetStickerViewedState(std::string_view stickerId, bool isViewed) const {
    GetStickerData(stickerId).IsViewed = isViewed;
}

int StickersSetRuntimeData::UnlockedStickersCount() const {
    return static_cast<int>(
        std::count_if(_stickers->begin(), _stickers->end(),
                      [](const StickerRuntimeData& sticker) { return sticker.IsUnlocked; }));
}

bool StickersSetRuntimeData::IsValid() const {
    // The emptiness check is needed because std::all_of returns true for an empty list.
    return !SetId.empty() && !GenId.empty() && !_stickers->empty() &&
           std::all_of(_stickers->begin(), _stickers->end(),
                       [](const StickerRuntimeData& sticker) { return sticker.IsValid(); });
}

StickersSetRuntimeData StickersSetRuntimeData::DeepCopy() const {
    // Passing *_stickers by value copies the vector, which the constructor then moves into a new
    // shared list.
    return StickersSetRuntimeData(SetId, GenId, *_stickers, IsRewardClaimed);
}

bool StickersSetRuntimeData::HasSameValues(const StickersSetRuntimeData& other) const {
    // The lists are compared element by element, so the same stickers in another order count as
    // different.
    return SetId == other.SetId && GenId == other.GenId && IsRewardClaimed == other.IsRewardClaimed &&
           *_stickers == *other._stickers;
}

void to_json(nlohmann::ordered_json& json, const StickersSetRuntimeData& data) {
    json = nlohmann::ordered_json::object();
    json["SetId"] = data.SetId;
    json["GenId"] = data.GenId;
    json["Stickers"] = data.Stickers();
    json["IsRewardClaimed"] = data.IsRewardClaimed;
}

void from_json(const nlohmann::ordered_json& json, StickersSetRuntimeData& data) {
    std::vector<StickerRuntimeData> stickers;
    // A missing or non-array "Stickers" gives an empty list, which IsValid later refuses.
    if (json.contains("Stickers") && json.at("Stickers").is_array()) {
        stickers = json.at("Stickers").get<std::vector<StickerRuntimeData>>();
    }
    // Assigned last and as a whole: if a field throws while being read, data keeps its old value.
    // Earlier copies of data keep the old list.
    data = StickersSetRuntimeData(json.value("SetId", std::string()), json.value("GenId", std::string()),
                                  std::move(stickers), json.value("IsRewardClaimed", false));
}

}  // namespace brevok::App::Albums
