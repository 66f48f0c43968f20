// Progress inside one stretch of points (a level, or the endless reward past the last level).
// A plain value.
#pragma once

namespace brevok::BattlePass {

struct BattlePassProgressSegment {
    int CurrentPoints = 0;
    int RequiredPoints = 0;

    // CurrentPoints / RequiredPoints; 0 when RequiredPoints is 0.
    [[nodiscard]] float NormalizedProgress() const {
        return RequiredPoints == 0 ? 0.0f
                                   : static_cast<float>(CurrentPoints) / static_cast<float>(RequiredPoints);
    }

    friend bool operator==(const BattlePassProgressSegment&, const BattlePassProgressSegment&) = default;
};

}  // namespace brevok::BattlePass
