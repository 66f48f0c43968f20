// The formulas that continue a gain-balance table past its breakpoints. Values appear in balance
// sheets, so they never change.
#pragma once

#include "platform/store/CsvBindReport.h"

namespace brevok::Gameplays {

enum class EExtrapolationType { NONE = 0, LINEAR = 1, EXP = 2, POWER_LAW = 3, LOG = 4, STEP = 5 };

// The member names as sheets write them.
[[nodiscard]] inline platform::CsvEnumNames<EExtrapolationType> ExtrapolationTypeNames() {
    return {{"NONE", EExtrapolationType::NONE}, {"LINEAR", EExtrapolationType::LINEAR},
            {"EXP", EExtrapolationType::EXP},   {"POWER_LAW", EExtrapolationType::POWER_LAW},
            {"LOG", EExtrapolationType::LOG},   {"STEP", EExtrapolationType::STEP}};
}

}  // namespace brevok::Gameplays
