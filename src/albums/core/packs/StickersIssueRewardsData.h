// The result of opening one sticker pack, one entry per picked sticker in roll order: its set, the
// sticker's record as it was before the pack (IsUnlocked: already owned), whether it is paid out in
// album stars instead of being new, and those stars. An empty record (no pack id, no entries) means
// nothing was opened. A plain value; the pack opening shows exactly this list.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "albums/core/data/StickerRuntimeData.h"

namespace brevok::App::Albums {

class StickersIssueRewardsData {
public:
    struct Entity {
        std::string SetId;
        StickerRuntimeData StickerData;
        bool IsDuplicate = false;
        // 0 unless IsDuplicate.
        int DuplicateStarsAmount = 0;

        friend bool operator==(const Entity&, const Entity&) = default;
    };

    StickersIssueRewardsData() = default;
    StickersIssueRewardsData(std::string packId, std::vector<Entity> rewards)
        : PackId(std::move(packId)), Rewards(std::move(rewards)) {}

    std::string PackId;
    std::vector<Entity> Rewards;

    // True for the record of "nothing opened".
    [[nodiscard]] bool IsEmpty() const { return PackId.empty() && Rewards.empty(); }
    [[nodiscard]] std::size_t Length() const { return Rewards.size(); }
    // A copy of the entry at index (index below Length).
    [[nodiscard]] Entity operator[](std::size_t index) const { return Rewards.at(index); }
};

}  // namespace brevok::App::Albums
