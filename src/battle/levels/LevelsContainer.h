// The catalogue of every level config by id. Ids are expected to be unique; lookups take the first
// match (ordinal comparison). Lives as long as the app; configs keep their addresses, so callers may
// hold pointers to them. Main thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/levels/LevelConfig.h"

namespace brevok::Gameplays {

class LevelsContainer {
public:
    LevelsContainer() = default;
    explicit LevelsContainer(std::vector<LevelConfig> levels) : _levels(std::move(levels)) {}
    LevelsContainer(const LevelsContainer&) = delete;
    LevelsContainer& operator=(const LevelsContainer&) = delete;

    [[nodiscard]] bool ContainsLevel(std::string_view levelId) const { return Find(levelId) != nullptr; }
    // The level of id; null (with an error logged) when there is none.
    [[nodiscard]] LevelConfig* GetLevel(std::string_view levelId);
    [[nodiscard]] const LevelConfig* GetLevel(std::string_view levelId) const;
    // The level of id without logging; null when there is none.
    [[nodiscard]] const LevelConfig* Find(std::string_view levelId) const;
    [[nodiscard]] const std::vector<LevelConfig>& Levels() const { return _levels; }
    [[nodiscard]] std::vector<LevelConfig>& Levels() { return _levels; }

    // Reads "levels", an array of {"id", "template", "linearStages", "loopedStages"} records, of
    // document; source names it in the log. A stage is {"difficulty", "neutral": [[type, value]],
    // "bots": {"maxCount", "presetGroupId", "behaviourGroupId", "skins": {"Building", "Fighter",
    // "Leader", "Color"}, "upgrades": [[type, value]]}, "winRewardsId"}, upgrade types by name.
    // Entries without an id or template are logged and skipped; a bad stage is logged and left out.
    void Load(const nlohmann::json& document, std::string_view source);

private:
    std::vector<LevelConfig> _levels;
};

}  // namespace brevok::Gameplays
