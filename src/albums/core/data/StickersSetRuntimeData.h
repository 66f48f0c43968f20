// The saved state of one set of the current album: its set config, its generation row (a decimal
// number in text), its stickers in generation order and whether its reward was paid.
//
// The sticker list is held by reference: a copy of the set refers to the same stickers, so a flag
// changed through any copy is seen through all of them. DeepCopy gives a set with a list of its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "albums/core/data/StickerRuntimeData.h"

namespace brevok::App::Albums {

class StickersSetRuntimeData {
public:
    // An empty set (no ids, no stickers) with a list of its own.
    StickersSetRuntimeData();
    StickersSetRuntimeData(std::string setId, std::string genId, std::vector<StickerRuntimeData> stickers,
                           bool isRewardClaimed = false);

    std::string SetId;
    std::string GenId;
    bool IsRewardClaimed = false;

    // The shared sticker list; a change through it is seen by every copy of this set.
    [[nodiscard]] std::vector<StickerRuntimeData>& Stickers() const { return *_stickers; }

    // The first sticker of that id; throws std::invalid_argument "StickersSetRuntimeData->
    // GetStickerData: Sticker with id {id} not found in set {SetId}" when there is none.
    [[nodiscard]] StickerRuntimeData& GetStickerData(std::string_view stickerId) const;
    // The first sticker of that id; null when there is none.
    [[nodiscard]] StickerRuntimeData* FindStickerData(std::string_view stickerId) const;
    // Set the flag of the first sticker of that id; the error of GetStickerData when there is none.
    void SetStickerUnlockedState(std::string_view stickerId, bool isUnlocked) const;
    void SetStickerViewedState(std::string_view stickerId, bool isViewed) const;

    [[nodiscard]] int UnlockedStickersCount() const;
    [[nodiscard]] int StickersCount() const { return static_cast<int>(_stickers->size()); }
    // Both ids given, at least one sticker and every sticker valid.
    [[nodiscard]] bool IsValid() const;

    // A copy with a sticker list of its own.
    [[nodiscard]] StickersSetRuntimeData DeepCopy() const;
    // The same ids, flag and sticker values (not the same list).
    [[nodiscard]] bool HasSameValues(const StickersSetRuntimeData& other) const;

private:
    std::shared_ptr<std::vector<StickerRuntimeData>> _stickers;
};

// {"SetId", "GenId", "Stickers", "IsRewardClaimed"}; missing fields keep their defaults.
void to_json(nlohmann::ordered_json& json, const StickersSetRuntimeData& data);
void from_json(const nlohmann::ordered_json& json, StickersSetRuntimeData& data);

}  // namespace brevok::App::Albums
