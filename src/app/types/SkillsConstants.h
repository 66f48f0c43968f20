// Skill levels: a skin at stored level index n reads the skill row of level n + LEVEL_OFFSET.
// Any thread.
#pragma once

namespace app {

class SkillsConstants {
public:
    static constexpr int LEVEL_OFFSET = 1;

    // The level shown to the player (and looked up in skill rows) for a stored level index.
    [[nodiscard]] static constexpr int ToSkillLevel(int level) { return level + LEVEL_OFFSET; }
};

}  // namespace app
