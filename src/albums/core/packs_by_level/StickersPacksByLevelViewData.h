// What the packs-by-wins views and window show: the current target's pack and wins, with a copy of
// the album's packs-by-wins progress. A value record.
#pragma once

#include <string>

#include "albums/core/data/AlbumRuntimeData.h"

namespace brevok::App::Albums::StickersPacksByLevel {

struct StickersPacksByLevelViewData {
    std::string RewardPackId;
    int TargetWins = 0;
    StickersPacksByLevelWinsRuntimeData RuntimeData;

    [[nodiscard]] int CurrentWins() const { return RuntimeData.WinsCounter; }
    [[nodiscard]] int LastWins() const { return RuntimeData.ShowWinsCounter; }
    [[nodiscard]] bool IsRewardClaimed() const { return RuntimeData.IsRewardClaimed; }
    // Wins not presented yet, or a target reached but not yet advanced.
    [[nodiscard]] bool ShouldShowProgressWindow() const {
        return RuntimeData.ShowWinsCounter < RuntimeData.WinsCounter ||
               RuntimeData.ShowWinsCounter >= TargetWins;
    }

    friend bool operator==(const StickersPacksByLevelViewData&,
                           const StickersPacksByLevelViewData&) = default;
};

}  // namespace brevok::App::Albums::StickersPacksByLevel
