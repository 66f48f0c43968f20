/*
 * Finds the level and stage of a number by stepping through the funnels, keeping no state between
 * calls. GetLevelConfig uses up the linear stages, then repeats passes over the looping funnel,
 * and turns to TryGetLastLinearStage when a pass finds no stage. The missing-level log and the
 * last-stage search are also used by LevelsFunnelController, so a change to either shows in its
 * answers or logs too.
 */
#include "battle/levels/LevelsFunnelWalk.h"

#include <stdexcept>
#include <string>

#include "battle/levels/LevelsConfigs.h"
#include "battle/levels/LevelsContainer.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

// The log names the controller's lookup as the origin whether the walk or the controller's table
// build calls this.
void LevelsFunnelWalk::LogMissingLevel(const char* funnel, const std::string& id) {
    platform::Log::Warning(
        "LevelsFunnelController", "GetLevelConfig",
        std::string("level '") + id + "' of the " + funnel + " funnel is not in the catalogue; skipped");
}

namespace {

bool IsSkipped(const LevelsFunnelWalk::SkippedLevels* skipped, const std::string& id) {
    return skipped != nullptr && skipped->contains(id);
}

}  // namespace

// Searches from the back and leaves position untouched when it returns false. A level with 3
// linear stages gives stage index 2.
bool LevelsFunnelWalk::TryGetLastLinearStage(const LevelsConfigs& configs, const LevelsContainer& levels,
                                             FunnelPosition& position, const SkippedLevels* skipped) {
    const LevelsFunnelContainerData& linear = configs.LevelsFunnelContainer();
    for (int i = linear.LevelsCount() - 1; i >= 0; --i) {
        if (IsSkipped(skipped, linear.GetLevelId(i))) {
            continue;
        }
        const LevelConfig* level = levels.Find(linear.GetLevelId(i));
        if (level && level->GetStagesCount(true) > 0) {
            position = {level, i, level->GetStagesCount(true) - 1, 0};
            return true;
        }
    }
    return false;
}

FunnelPosition LevelsFunnelWalk::GetLevelConfig(const LevelsConfigs& configs, const LevelsContainer& levels,
                                                int levelNumber, const SkippedLevels* skipped) {
    const LevelsFunnelContainerData& linear = configs.LevelsFunnelContainer();
    int remaining = levelNumber;
    int linearStages = 0;
    for (int i = 0; i < linear.LevelsCount(); ++i) {
        if (IsSkipped(skipped, linear.GetLevelId(i))) {
            continue;
        }
        const LevelConfig* level = levels.Find(linear.GetLevelId(i));
        if (!level) {
            LogMissingLevel("linear", linear.GetLevelId(i));
            continue;
        }
        // A level is chosen when the rest of the number fits in its stages. With levels of 3 and 2
        // stages, number 4 leaves 1 after the first, giving index 1, stage 0.
        const int stages = level->GetStagesCount(true);
        if (stages >= remaining) {
            return {level, i, remaining - 1, 0};
        }
        remaining -= stages;
        linearStages += stages;
    }

    const int pastLinear = levelNumber - linearStages;
    const LevelsFunnelContainerData& repeat = configs.RepeatLevelsFunnelContainerData();
    // Without a repeat funnel the linear levels loop with their looped stages.
    const LevelsFunnelContainerData& looping = repeat.LevelsCount() > 0 ? repeat : linear;
    if (looping.LevelsCount() == 0) {
        throw std::invalid_argument(std::to_string(pastLinear));
    }
    remaining = pastLinear;
    // The loop has no limit of its own: a pass with any stage lowers remaining by at least 1, and
    // a pass without one breaks out, or it would run for ever. With looping levels of 2 and 3
    // stages and 9 past the linear funnel, pass 1 leaves 4, and pass 2 takes 2 and stops at index
    // 1, stage 1, loop 2.
    for (int loop = 1;; ++loop) {
        bool anyStage = false;
        for (int i = 0; i < looping.LevelsCount(); ++i) {
            if (IsSkipped(skipped, looping.GetLevelId(i))) {
                continue;
            }
            const LevelConfig* level = levels.Find(looping.GetLevelId(i));
            if (!level) {
                LogMissingLevel("repeat", looping.GetLevelId(i));
                continue;
            }
            const int stages = level->GetStagesCount(false);
            if (stages >= remaining) {
                return {level, i, remaining - 1, loop};
            }
            remaining -= stages;
            anyStage = anyStage || stages > 0;
        }
        if (!anyStage) {
            break;
        }
    }
    FunnelPosition last;
    if (TryGetLastLinearStage(configs, levels, last, skipped)) {
        return last;
    }
    throw std::invalid_argument(std::to_string(pastLinear));
}

}  // namespace brevok::Gameplays
