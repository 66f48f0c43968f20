/*
 * Finds the segment where the bar starts and the rank and progress to show there. The two getters
 * take a segment by reference, so a null from GetStartSegment has to be handled before they are
 * called.
 */
#include "core_upgrades/core/bar/CoreUpgradesSegmentNavigator.h"

namespace brevok::CoreUpgrades {

const CoreUpgradesProgressBarSegmentData* CoreUpgradesSegmentNavigator::GetStartSegment(
    std::span<const CoreUpgradesProgressBarSegmentData> segments) {
    for (const CoreUpgradesProgressBarSegmentData& segment : segments) {
        if (segment.SegmentType != ECoreUpgradesProgressBarSegmentType::COLLECTED) {
            return &segment;
        }
    }
    // With everything collected the last segment is used. The pointer refers to the caller's
    // segments and must not outlive them.
    return segments.empty() ? nullptr : &segments.back();
}

float CoreUpgradesSegmentNavigator::GetInitialProgress(const CoreUpgradesProgressBarSegmentData& segment) {
    return segment.SegmentType == ECoreUpgradesProgressBarSegmentType::COLLECTED ? segment.ToProgress
                                                                                 : segment.FromProgress;
}

int CoreUpgradesSegmentNavigator::GetInitialRank(const CoreUpgradesProgressBarSegmentData& segment) {
    // With ranks 0 to 5 collected and 5 to 10 ready, the second segment gives 5; once it is
    // collected too, it gives 10.
    return segment.SegmentType == ECoreUpgradesProgressBarSegmentType::COLLECTED ? segment.ToRank
                                                                                 : segment.FromRank;
}

}  // namespace brevok::CoreUpgrades
