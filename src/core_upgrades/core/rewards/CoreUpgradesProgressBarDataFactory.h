// Cuts the rank bar into segments: for each stage from the collected rank's stage on (at least
// three, more when the current rank lies further), from the stage's first rank to its last, cut at
// the collected rank, the current rank and every rank with a reward. With m = 0 every stage spans no
// ranks and the list is empty. The boundary buffer is kept between calls, so building the bar
// allocates only the returned list. Main thread.
#pragma once

#include <vector>

#include "core_upgrades/core/rewards/CoreUpgradesProgressBarSegmentData.h"
#include "platform/di/Inject.h"

namespace brevok::CoreUpgrades {

class CoreUpgradesCollectedRankTracker;
class CoreUpgradesRankEvaluator;
class CoreUpgradesRewardFactory;
class CoreUpgradesRewardsProvider;

class CoreUpgradesProgressBarDataFactory final {
public:
    static constexpr int MINIMUM_STAGES_TO_PROCESS = 3;

    using Inject = platform::di::Inject<CoreUpgradesRankEvaluator&, CoreUpgradesCollectedRankTracker&,
                                        CoreUpgradesRewardFactory&, CoreUpgradesRewardsProvider&>;
    CoreUpgradesProgressBarDataFactory(CoreUpgradesRankEvaluator& ranks,
                                       CoreUpgradesCollectedRankTracker& collected,
                                       CoreUpgradesRewardFactory& rewardFactory,
                                       CoreUpgradesRewardsProvider& rewards)
        : _rankEvaluator(ranks),
          _collectedRankTracker(collected),
          _rewardFactory(rewardFactory),
          _rewardsProvider(rewards) {}
    CoreUpgradesProgressBarDataFactory(const CoreUpgradesProgressBarDataFactory&) = delete;
    CoreUpgradesProgressBarDataFactory& operator=(const CoreUpgradesProgressBarDataFactory&) = delete;

    // Every segment for the saved last collected rank and the current rank.
    [[nodiscard]] std::vector<CoreUpgradesProgressBarSegmentData> CreateProgressBarData();
    // Appends the segments of the stages from lastCollectedRank's stage on to out.
    void CreateAllSegments(int lastCollectedRank, int currentRank,
                           std::vector<CoreUpgradesProgressBarSegmentData>& out);
    // Appends one stage's segments to out.
    void CreateSegmentsForStage(int stageNumber, int lastCollectedRank, int currentRank,
                                std::vector<CoreUpgradesProgressBarSegmentData>& out);
    // The sorted cut ranks of one stage: its ends, collected and current when inside, and every
    // rewarded rank in (stageStart, stageEnd].
    [[nodiscard]] std::vector<int> GetSegmentBoundaries(int stageStart, int stageEnd, int collected,
                                                        int current) const;
    [[nodiscard]] static ECoreUpgradesProgressBarSegmentType ClassifySegment(int segmentStart, int collected,
                                                                             int current);
    [[nodiscard]] static float RankToProgress(int rank, int stageStart, int stageEnd);

private:
    void FillSegmentBoundaries(int stageStart, int stageEnd, int collected, int current,
                               std::vector<int>& boundaries) const;

    CoreUpgradesRankEvaluator& _rankEvaluator;
    CoreUpgradesCollectedRankTracker& _collectedRankTracker;
    CoreUpgradesRewardFactory& _rewardFactory;
    CoreUpgradesRewardsProvider& _rewardsProvider;
    std::vector<int> _boundaries;
};

}  // namespace brevok::CoreUpgrades
