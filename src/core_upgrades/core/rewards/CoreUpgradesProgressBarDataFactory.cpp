/*
 * Builds the rank bar from two numbers, the collected rank and the current rank. CreateAllSegments
 * picks the stages, and CreateSegmentsForStage clamps both ranks into each stage, gets the sorted
 * cuts and turns each neighbouring pair into a segment. Because both ranks are themselves cuts, a
 * segment never straddles one, and its start alone decides its type. Rewards are looked up at a
 * segment's end rank.
 */
#include "core_upgrades/core/rewards/CoreUpgradesProgressBarDataFactory.h"

#include <algorithm>

#include "core_upgrades/core/model/CoreUpgradesCollectedRankTracker.h"
#include "core_upgrades/core/model/CoreUpgradesRankEvaluator.h"
#include "core_upgrades/core/rewards/CoreUpgradesRewardFactory.h"
#include "core_upgrades/core/rewards/CoreUpgradesRewardsProvider.h"

namespace brevok::CoreUpgrades {

std::vector<CoreUpgradesProgressBarSegmentData> CoreUpgradesProgressBarDataFactory::CreateProgressBarData() {
    std::vector<CoreUpgradesProgressBarSegmentData> segments;
    CreateAllSegments(_collectedRankTracker.GetLastCollectedRank(), _rankEvaluator.GetCurrentRank(),
                      segments);
    return segments;
}

void CoreUpgradesProgressBarDataFactory::CreateAllSegments(
    int lastCollectedRank, int currentRank, std::vector<CoreUpgradesProgressBarSegmentData>& out) {
    const int startStage = _rankEvaluator.GetStageForRank(lastCollectedRank);
    const int currentStage = _rankEvaluator.GetStageForRank(currentRank);
    // With the collected rank in stage 0, a current stage of 1 gives stages 0 to 2, and a current
    // stage of 4 gives stages 0 to 4.
    const int endStage = currentStage - startStage > MINIMUM_STAGES_TO_PROCESS - 1
                             ? currentStage
                             : startStage + MINIMUM_STAGES_TO_PROCESS - 1;
    for (int stage = startStage; stage <= endStage; ++stage) {
        CreateSegmentsForStage(stage, lastCollectedRank, currentRank, out);
    }
}

void CoreUpgradesProgressBarDataFactory::CreateSegmentsForStage(
    int stageNumber, int lastCollectedRank, int currentRank,
    std::vector<CoreUpgradesProgressBarSegmentData>& out) {
    const int stageStart = _rankEvaluator.GetLowestRankForStage(stageNumber);
    // The end is the next stage's first rank, so neighbouring stages share that boundary and the
    // bar has no gap between them.
    const int stageEnd = _rankEvaluator.GetHighestRankForStage(stageNumber) + 1;
    // An empty stage (m = 0) has a single boundary and no segment.
    if (stageEnd <= stageStart) {
        return;
    }
    // Clamping makes a passed stage wholly collected and an unreached one wholly not ready. With
    // stages of 15 ranks, collected 4 and current 17, stage 0 uses 4 and 15, and stage 1 uses 15
    // and 17. The early return above also guarantees the ordered limits std::clamp requires.
    const int collected = std::clamp(lastCollectedRank, stageStart, stageEnd);
    const int current = std::clamp(currentRank, stageStart, stageEnd);
    // The loop below reads this shared buffer, so nothing called from it may build another stage's
    // segments on the same object.
    FillSegmentBoundaries(stageStart, stageEnd, collected, current, _boundaries);
    for (std::size_t i = 1; i < _boundaries.size(); ++i) {
        const int from = _boundaries[i - 1];
        const int to = _boundaries[i];
        if (to <= from) {
            continue;
        }
        CoreUpgradesProgressBarSegmentData segment;
        segment.StageNumber = stageNumber;
        segment.FromProgress = RankToProgress(from, stageStart, stageEnd);
        segment.ToProgress = RankToProgress(to, stageStart, stageEnd);
        segment.FromRank = from;
        segment.ToRank = to;
        segment.SegmentType = ClassifySegment(from, collected, current);
        segment.IsLastSegmentInStage = to == stageEnd;
        project::Rewards::RewardEntityData reward;
        // A segment cut only at the collected or current rank, or at a stage end without a reward,
        // leaves RewardData empty.
        if (_rewardFactory.TryCreateRewardData(to, reward)) {
            segment.RewardData = std::move(reward);
        }
        out.push_back(std::move(segment));
    }
}

std::vector<int> CoreUpgradesProgressBarDataFactory::GetSegmentBoundaries(int stageStart, int stageEnd,
                                                                          int collected, int current) const {
    std::vector<int> boundaries;
    // Fills a local list, so the member buffer is untouched. The ranks may lie outside the stage
    // here: 15, 30, 4, 17 without rewards gives 15, 17, 30.
    FillSegmentBoundaries(stageStart, stageEnd, collected, current, boundaries);
    return boundaries;
}

void CoreUpgradesProgressBarDataFactory::FillSegmentBoundaries(int stageStart, int stageEnd, int collected,
                                                               int current,
                                                               std::vector<int>& boundaries) const {
    boundaries.clear();
    boundaries.push_back(stageStart);
    boundaries.push_back(stageEnd);
    if (stageStart <= collected && collected <= stageEnd) {
        boundaries.push_back(collected);
    }
    if (stageStart <= current && current <= stageEnd) {
        boundaries.push_back(current);
    }
    // Starts one past stageStart, so a reward on a shared boundary belongs to the stage that ends
    // there and is not shown twice.
    for (int rank = stageStart + 1; rank <= stageEnd; ++rank) {
        if (_rewardsProvider.HasRewardAtRank(rank)) {
            boundaries.push_back(rank);
        }
    }
    std::sort(boundaries.begin(), boundaries.end());
    // std::unique removes only neighbouring duplicates, so the sort has to come first. Duplicates
    // are common, for instance when the current rank also has a reward.
    boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
}

ECoreUpgradesProgressBarSegmentType CoreUpgradesProgressBarDataFactory::ClassifySegment(int segmentStart,
                                                                                        int collected,
                                                                                        int current) {
    if (segmentStart < collected) {
        return ECoreUpgradesProgressBarSegmentType::COLLECTED;
    }
    // With collected 4 and current 9, the segment from 4 is ready and the one from 9 is not. When
    // current is not above collected, nothing is ready.
    if (segmentStart < current) {
        return ECoreUpgradesProgressBarSegmentType::READY_TO_COLLECT;
    }
    return ECoreUpgradesProgressBarSegmentType::NOT_READY_TO_COLLECT;
}

float CoreUpgradesProgressBarDataFactory::RankToProgress(int rank, int stageStart, int stageEnd) {
    // Needs stageEnd above stageStart, or it divides by zero. Rank 17 in a stage from 15 to 30
    // gives 2 / 15, about 0.13.
    return static_cast<float>(rank - stageStart) / static_cast<float>(stageEnd - stageStart);
}

}  // namespace brevok::CoreUpgrades
