/*
 * Drives the progress view, the rank controller and the reward controller from one coroutine that
 * awaits each step before it starts the next. Both kinds of move, to a segment's end and on to the
 * next stage, go through AnimateUIStateAsync, which starts four animations with the same duration
 * and ease. The rank hold links the badge to the reward step: it is set before the move and
 * released after the collection. The object keeps no record of how far a sequence has come; that
 * lives in the coroutine alone.
 */
#include "core_upgrades/core/bar/CoreUpgradesAnimationSequencer.h"

#include <exception>

#include "core_upgrades/core/bar/UICoreUpgradesProgressView.h"
#include "core_upgrades/core/bar/UICoreUpgradesRankController.h"
#include "core_upgrades/core/bar/UICoreUpgradesRewardController.h"

namespace brevok::CoreUpgrades {

CoreUpgradesAnimationSequencer::CoreUpgradesAnimationSequencer(
    UICoreUpgradesProgressView& progressView, UICoreUpgradesRankController& rankController,
    UICoreUpgradesRewardController& rewardController, float animationDuration,
    float lastSegmentAnimationDuration, platform::Ease simpleAnimationEase,
    platform::Ease lastSegmentAnimationEase)
    : _progressView(progressView),
      _rankController(rankController),
      _rewardController(rewardController),
      _animationDuration(animationDuration),
      _lastSegmentAnimationDuration(lastSegmentAnimationDuration),
      _simpleAnimationEase(simpleAnimationEase),
      _lastSegmentAnimationEase(lastSegmentAnimationEase) {}

platform::Task<> CoreUpgradesAnimationSequencer::AnimateUpgradeSequenceAsync(
    std::span<const CoreUpgradesProgressBarSegmentData> segments, platform::CancellationToken token) {
    // The sequencer goes with its bar, and the bar's destruction cancels token: after every wait the
    // token is checked before anything of the bar is touched again.
    for (const CoreUpgradesProgressBarSegmentData& segment : segments) {
        token.ThrowIfCancellationRequested();
        // Any other segment type is passed over without a wait, its stage end included, so the bar
        // moves to the next stage only after a segment that was ready to collect.
        if (segment.SegmentType != ECoreUpgradesProgressBarSegmentType::READY_TO_COLLECT) {
            continue;
        }
        const bool hasReward = segment.RewardData.has_value();
        if (hasReward) {
            // Set before the move starts, because the badge counts up to this rank while its
            // reward is not granted yet.
            _rankController.HoldCollectedRankAt(segment.ToRank);
        }
        co_await AnimateSegmentAsync(segment, token);
        token.ThrowIfCancellationRequested();
        if (hasReward) {
            co_await _rewardController.TryCollectRewardAnimatedAsync(segment.ToRank);
            // A newer sequence may own the badge by now; only a live one lets the hold go.
            token.ThrowIfCancellationRequested();
            _rankController.ReleaseHeldRank();
        }
        // For the last segment of stage 2 both steps work with stage 3: the old markers are hidden
        // first, then the bar slides to progress 0 of stage 3. This follows the reward step, so
        // the marker being collected is still in place for it.
        if (segment.IsLastSegmentInStage) {
            co_await _rewardController.HideRewardsFromPreviousStage(segment.StageNumber + 1, token);
            token.ThrowIfCancellationRequested();
            co_await AnimateStageTransitionAsync(segment, token);
        }
    }
}

platform::Task<> CoreUpgradesAnimationSequencer::AnimateSegmentAsync(
    const CoreUpgradesProgressBarSegmentData& segment, platform::CancellationToken token) {
    // The segment is read here, before the task is returned, so only plain values travel into the
    // animation.
    return AnimateUIStateAsync(segment.StageNumber, segment.ToRank, segment.ToProgress, _animationDuration,
                               _simpleAnimationEase, token);
}

platform::Task<> CoreUpgradesAnimationSequencer::AnimateStageTransitionAsync(
    const CoreUpgradesProgressBarSegmentData& segment, platform::CancellationToken token) {
    // The rank passed is still ToRank: the slide changes the stage and the progress, not the count
    // on the badge.
    return AnimateUIStateAsync(segment.StageNumber + 1, segment.ToRank, 0.0f, _lastSegmentAnimationDuration,
                               _lastSegmentAnimationEase, token);
}

platform::Task<> CoreUpgradesAnimationSequencer::AnimateUIStateAsync(int stageNumber, int rank,
                                                                     float progress, float duration,
                                                                     platform::Ease ease,
                                                                     platform::CancellationToken token) {
    platform::Task<> count = _rankController.SetRankAnimated(rank, duration, ease, token);
    platform::Task<> fill = _progressView.SetProgressAnimated(progress, duration, ease, token);
    platform::Task<> badge = _rankController.SetPositionAnimated(progress, duration, ease, token);
    platform::Task<> markers = _rewardController.ShiftPositionAnimated(stageNumber, duration, ease, token);
    // All four already run; awaiting them in turn waits for all, and the first failure wins.
    platform::Task<>* const tasks[] = {&count, &fill, &badge, &markers};
    // A failure is kept until the loop ends, so no animation is left unawaited when the caller
    // goes on. If the fill and the markers both throw, the caller gets the fill's exception, as it
    // comes first in the array.
    std::exception_ptr failure;
    for (platform::Task<>* task : tasks) {
        try {
            co_await *task;
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace brevok::CoreUpgrades
