/*
 * Drives the three parts of the rank bar: the fill, the rank badge and the reward markers. Each
 * refresh builds new segments from the data factory and lays the parts out at the start segment;
 * the animated path then hands the same segments to the sequencer. A sequence starts only when a
 * refresh is wanted and none is playing, which two flags track. Each sequence gets its own
 * cancellation source, through which StopPlayingAnimations ends it. If Awake does not find all
 * three parts, there is no sequencer and nothing is played.
 */
#include "core_upgrades/core/bar/UICoreUpgradesProgressBarController.h"

#include <vector>

#include "core_upgrades/core/bar/CoreUpgradesAnimationSequencer.h"
#include "core_upgrades/core/bar/CoreUpgradesSegmentNavigator.h"
#include "core_upgrades/core/bar/UICoreUpgradesProgressView.h"
#include "core_upgrades/core/bar/UICoreUpgradesRankController.h"
#include "core_upgrades/core/bar/UICoreUpgradesRewardController.h"
#include "core_upgrades/core/rewards/CoreUpgradesProgressBarDataFactory.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace brevok::CoreUpgrades {
namespace {

platform::Ease ParseEase(const std::string& name, const platform::GameObject& owner) {
    platform::Ease ease = platform::Ease::OutQuad;
    if (!platform::TryParseEase(name, ease)) {
        platform::Log::Warning("UICoreUpgradesProgressBarController", "Awake",
                               owner.Path() + ": unknown ease '" + name + "'; OutQuad is used");
        // Set again on failure, so the result does not depend on what a failed parse leaves in it.
        ease = platform::Ease::OutQuad;
    }
    return ease;
}

}  // namespace

// Defaulted here, where the sequencer's type is complete: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
UICoreUpgradesProgressBarController::UICoreUpgradesProgressBarController() = default;
UICoreUpgradesProgressBarController::~UICoreUpgradesProgressBarController() = default;

void UICoreUpgradesProgressBarController::Register(platform::ComponentRegistry& registry,
                                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICoreUpgradesProgressBarController>(registry, "UICoreUpgradesProgressBarController")
        .Field("progressView", &UICoreUpgradesProgressBarController::_progressView)
        .Field("rankController", &UICoreUpgradesProgressBarController::_rankController)
        .Field("rewardController", &UICoreUpgradesProgressBarController::_rewardController)
        .Field("animationDuration", &UICoreUpgradesProgressBarController::_animationDuration)
        .Field("lastSegmentAnimationDuration",
               &UICoreUpgradesProgressBarController::_lastSegmentAnimationDuration)
        .Field("simpleAnimationEase", &UICoreUpgradesProgressBarController::_simpleAnimationEaseName)
        .Field("lastSegmentAnimationEase",
               &UICoreUpgradesProgressBarController::_lastSegmentAnimationEaseName);
}

void UICoreUpgradesProgressBarController::Construct(
    CoreUpgradesProgressBarDataFactory& progressBarDataFactory) {
    _progressBarDataFactory = &progressBarDataFactory;
}

void UICoreUpgradesProgressBarController::Awake() {
    if (!HasParts()) {
        platform::Log::Error(
            "UICoreUpgradesProgressBarController", "Awake",
            GetGameObject().Path() + ": the progress view, rank controller or reward controller is missing");
        return;
    }
    // The ease names are read only here, so changing them after Awake does not reach the
    // sequencer.
    _animationSequencer = std::make_unique<CoreUpgradesAnimationSequencer>(
        *_progressView.Get(), *_rankController.Get(), *_rewardController.Get(), _animationDuration,
        _lastSegmentAnimationDuration, ParseEase(_simpleAnimationEaseName, GetGameObject()),
        ParseEase(_lastSegmentAnimationEaseName, GetGameObject()));
}

void UICoreUpgradesProgressBarController::OnDestroy() {
    StopPlayingAnimations();
}

bool UICoreUpgradesProgressBarController::HasParts() const {
    return _progressView.Get() != nullptr && _rankController.Get() != nullptr &&
           _rewardController.Get() != nullptr;
}

void UICoreUpgradesProgressBarController::UpdateDataInstantly() {
    if (_progressBarDataFactory == nullptr) {
        return;
    }
    const std::vector<CoreUpgradesProgressBarSegmentData> segments =
        _progressBarDataFactory->CreateProgressBarData();
    SetInitialStateForSegments(segments);
}

void UICoreUpgradesProgressBarController::SetInitialStateForSegments(
    std::span<const CoreUpgradesProgressBarSegmentData> segments) {
    if (!HasParts()) {
        return;
    }
    UICoreUpgradesRankController& rank = *_rankController.Get();
    // Cleared before SetRank runs below, since a hold left by a stopped sequence would cap the
    // rank that gets recorded.
    rank.ClearHeldRank();
    const CoreUpgradesProgressBarSegmentData* start = CoreUpgradesSegmentNavigator::GetStartSegment(segments);
    if (start == nullptr) {
        _rewardController.Get()->SetSegments(0, segments);
        _progressView.Get()->SetProgress(0.0f);
        rank.SetPosition(0.0f);
        // ShowRankOnly rather than SetRank: the 0 is only displayed, and the recorded collected
        // rank is not overwritten with it.
        rank.ShowRankOnly(0);
        return;
    }
    _rewardController.Get()->SetSegments(start->StageNumber, segments);
    // If the segment from rank 3 to 4 is collected and 4 to 5 is not, the bar opens at 4, the
    // FromRank of the second. If both are collected, it opens at 5, the ToRank of the last.
    SetProgress(CoreUpgradesSegmentNavigator::GetInitialProgress(*start),
                CoreUpgradesSegmentNavigator::GetInitialRank(*start));
}

void UICoreUpgradesProgressBarController::SetProgress(float progress, int rank) {
    if (!HasParts()) {
        return;
    }
    _progressView.Get()->SetProgress(progress);
    _rankController.Get()->SetPosition(progress);
    // SetRank also records the rank as collected, so this is more than a change of display.
    _rankController.Get()->SetRank(rank);
}

void UICoreUpgradesProgressBarController::StopPlayingAnimations() {
    // Both flags go down before Cancel, so code that resumes because of the cancellation finds
    // nothing playing and nothing requested.
    _isPlayingAnimation = false;
    _shouldUpdateData = false;
    if (_cts.has_value()) {
        _cts->Cancel();
    }
}

platform::Task<> UICoreUpgradesProgressBarController::UpdateDataAnimated(platform::CancellationToken token) {
    _shouldUpdateData = true;
    // The linked source made for the sequence would only cancel it; this callback also lowers both
    // flags. The registration is a named local so that it lives through the wait.
    const platform::CancellationRegistration stop = token.Register([this] { StopPlayingAnimations(); });
    co_await TryPlayCachedAnimationSequence(token);
    // Drops a request the loop did not take, as when there is no sequencer or factory.
    _shouldUpdateData = false;
}

platform::Task<> UICoreUpgradesProgressBarController::TryPlayCachedAnimationSequence(
    platform::CancellationToken token) {
    while (CanPlayCachedAnimation() && _animationSequencer != nullptr && _progressBarDataFactory != nullptr) {
        // A cancelled source cannot be used again, so each pass makes a new one. It is linked to
        // token and kept in _cts, so either the caller or StopPlayingAnimations can end the pass.
        _cts = platform::CancellationTokenSource::CreateLinkedTokenSource({token});
        _isPlayingAnimation = true;
        // Lowered before the wait, so the loop repeats only if a refresh is requested again in the
        // meantime.
        _shouldUpdateData = false;
        // The vector lives in the coroutine frame, so the segments stay valid while the sequencer
        // works through them.
        const std::vector<CoreUpgradesProgressBarSegmentData> segments =
            _progressBarDataFactory->CreateProgressBarData();
        SetInitialStateForSegments(segments);
        co_await _animationSequencer->AnimateUpgradeSequenceAsync(segments, _cts->Token());
        _isPlayingAnimation = false;
    }
}

}  // namespace brevok::CoreUpgrades
