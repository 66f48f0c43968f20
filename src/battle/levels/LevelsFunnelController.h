// Maps an absolute level number to a level, a stage within it and a loop: first through the linear
// funnel (each level once, with its linear stages), then for ever through the repeat funnel (its
// levels' looped stages; without a repeat funnel the linear levels loop). The developer override,
// when on, answers every number with its level and stage.
//
// Answers are those of LevelsFunnelWalk (the plain walk; its rules on missing levels and funnels
// without looped stages hold here too), computed from a table of stage counts built on first use
// and rebuilt when the funnels, the catalogue or a level's stage count change, so a number deep in
// the repeat funnel costs one pass instead of one per loop.
//
// A level whose template does not load can be skipped for the rest of the run: the funnels then
// pass over it as over a level the catalogue lacks, so the numbers that pointed at its stages point
// at the levels after it. The set is not saved: a template mended by an update plays again. Main
// thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/levels/FunnelPosition.h"
#include "battle/levels/LevelsFunnelWalk.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class LevelConfig;
class LevelsConfigs;
class LevelsContainer;
class LevelsDebugDataProvider;

class LevelsFunnelController {
public:
    using Inject = platform::di::Inject<LevelsConfigs&, LevelsContainer&, LevelsDebugDataProvider*>;
    LevelsFunnelController(LevelsConfigs& levelsConfigs, LevelsContainer& levelsContainer,
                           LevelsDebugDataProvider* levelsDebugDataProvider);
    LevelsFunnelController(const LevelsFunnelController&) = delete;
    LevelsFunnelController& operator=(const LevelsFunnelController&) = delete;

    // The level of levelNumber with its location, stage and loop. Throws std::invalid_argument when
    // no funnel holds any stage (see LevelsFunnelWalk).
    [[nodiscard]] const LevelConfig* GetLevelConfig(int levelNumber, int& locationIndex, int& stageIndex,
                                                    int& loopIndex);
    [[nodiscard]] FunnelPosition GetPosition(int levelNumber);
    // Passes over levelId from now on (logged). False, and nothing changes, when no funnel names it,
    // when it is skipped already, when the developer override is on (it answers every number) or
    // when no other level would have a stage left.
    bool SkipLevel(const std::string& levelId);
    [[nodiscard]] bool IsSkipped(const std::string& levelId) const { return _skipped.contains(levelId); }

private:
    struct Entry {
        const LevelConfig* level = nullptr;
        int stages = 0;
    };
    struct Table {
        std::uint64_t configsVersion = 0;
        const void* levelsData = nullptr;
        std::size_t levelsCount = 0;
        std::size_t skippedCount = 0;
        std::vector<Entry> linear;
        std::vector<Entry> looping;
        int linearStages = 0;
        int loopingStages = 0;
        bool built = false;
    };

    [[nodiscard]] bool IsTableCurrent() const;
    void BuildTable();

    LevelsConfigs& _levelsConfigs;
    LevelsContainer& _levelsContainer;
    LevelsDebugDataProvider* _levelsDebugDataProvider = nullptr;
    LevelsFunnelWalk::SkippedLevels _skipped;
    Table _table;
};

}  // namespace brevok::Gameplays
