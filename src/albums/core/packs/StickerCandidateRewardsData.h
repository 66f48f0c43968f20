// What one roll of a sticker pack picked, before duplicates are decided: the rolled pack's id and,
// in roll order, each picked sticker with its set, as a copy of the album's record at the roll (so
// IsUnlocked says whether the player owned it before the pack). A plain value.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "albums/core/data/StickerRuntimeData.h"

namespace brevok::App::Albums {

class StickerCandidateRewardsData {
public:
    struct Entity {
        std::string SetId;
        StickerRuntimeData StickerData;

        friend bool operator==(const Entity&, const Entity&) = default;
    };

    StickerCandidateRewardsData() = default;
    StickerCandidateRewardsData(std::string packId, std::vector<Entity> candidates)
        : PackId(std::move(packId)), Candidates(std::move(candidates)) {}

    std::string PackId;
    std::vector<Entity> Candidates;

    [[nodiscard]] std::size_t Length() const { return Candidates.size(); }
    // A copy of the candidate at index (index below Length).
    [[nodiscard]] Entity operator[](std::size_t index) const { return Candidates.at(index); }
};

}  // namespace brevok::App::Albums
