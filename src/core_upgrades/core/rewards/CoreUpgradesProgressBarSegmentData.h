// One piece of the rank bar: a stage's ranks from FromRank to ToRank (as 0-1 progress on that
// stage's bar), whether the bar has passed it, will play it next or has not reached it, and the
// reward of rank ToRank when it has one that parses. A plain value.
#pragma once

#include <optional>

#include "battle/rewards/RewardEntityData.h"

namespace brevok::CoreUpgrades {

enum class ECoreUpgradesProgressBarSegmentType {
    NONE = 0,
    COLLECTED = 10,
    READY_TO_COLLECT = 20,
    NOT_READY_TO_COLLECT = 30
};

struct CoreUpgradesProgressBarSegmentData {
    int StageNumber = 0;
    float FromProgress = 0.0f;
    float ToProgress = 0.0f;
    int FromRank = 0;
    int ToRank = 0;
    ECoreUpgradesProgressBarSegmentType SegmentType = ECoreUpgradesProgressBarSegmentType::NONE;
    bool IsLastSegmentInStage = false;
    std::optional<project::Rewards::RewardEntityData> RewardData;
};

}  // namespace brevok::CoreUpgrades
