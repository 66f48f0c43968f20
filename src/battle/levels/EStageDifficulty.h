// The difficulty label a stage shows the player. Values appear in balance sheets, so they never change.
#pragma once

#include "platform/store/CsvBindReport.h"

namespace brevok::Gameplays {

enum class EStageDifficulty { NONE = 0, NORMAL = 10, HARD = 20, EXTRA_HARD = 30 };

[[nodiscard]] inline platform::CsvEnumNames<EStageDifficulty> StageDifficultyNames() {
    return {{"NONE", EStageDifficulty::NONE},
            {"NORMAL", EStageDifficulty::NORMAL},
            {"HARD", EStageDifficulty::HARD},
            {"EXTRA_HARD", EStageDifficulty::EXTRA_HARD}};
}

}  // namespace brevok::Gameplays
