// The campaign's two funnels: the levels played once with their linear stages, then the levels
// played over and over with their looped stages. One instance for the app; Version grows at every
// change so lookups can tell their cached walk is stale. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/levels/LevelsFunnelContainerData.h"

namespace brevok::Gameplays {

class LevelsConfigs {
public:
    LevelsConfigs() = default;
    LevelsConfigs(std::vector<std::string> linear, std::vector<std::string> repeat)
        : _levels(std::move(linear)), _repeatLevels(std::move(repeat)) {}
    LevelsConfigs(const LevelsConfigs&) = delete;
    LevelsConfigs& operator=(const LevelsConfigs&) = delete;

    [[nodiscard]] const LevelsFunnelContainerData& LevelsFunnelContainer() const { return _levels; }
    [[nodiscard]] const LevelsFunnelContainerData& RepeatLevelsFunnelContainerData() const {
        return _repeatLevels;
    }
    void SetLinearLevels(std::vector<std::string> ids);
    void SetRepeatLevels(std::vector<std::string> ids);
    [[nodiscard]] std::uint64_t Version() const { return _version; }

    // Reads "linearFunnel" and "repeatFunnel" (arrays of level ids) of document; source names it in
    // the log. A missing or bad array is logged and left empty.
    void Load(const nlohmann::json& document, std::string_view source);

private:
    LevelsFunnelContainerData _levels;
    LevelsFunnelContainerData _repeatLevels;
    std::uint64_t _version = 0;
};

}  // namespace brevok::Gameplays
