// The rivals of the current stage in slot order. The serialised text is built in a buffer kept
// between calls, so writing the rivals allocates nothing once it has grown to their size.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "pvp/region_rush/rivals/RegionRushLeaderboardData.h"

namespace brevok::RegionRush {

class RegionRushBotDataContainer final {
public:
    RegionRushBotDataContainer() = default;
    RegionRushBotDataContainer(const RegionRushBotDataContainer&) = delete;
    RegionRushBotDataContainer& operator=(const RegionRushBotDataContainer&) = delete;

    [[nodiscard]] std::span<const std::unique_ptr<RegionRushLeaderboardDataWrapper>> BotsData() const {
        return _bots;
    }
    [[nodiscard]] RegionRushLeaderboardDataWrapper* Get(int slot) const;
    void SetData(std::vector<RegionRushLeaderboardData> data);
    void ClearData() { _bots.clear(); }
    // The saved text of all rivals; empty when there are none.
    [[nodiscard]] const std::string& GetSerializedData();

private:
    std::vector<std::unique_ptr<RegionRushLeaderboardDataWrapper>> _bots;
    std::string _text;
};

}  // namespace brevok::RegionRush
