/*
 * Places the rank badge along the bar, shows its number and reports the displayed rank to the
 * collected-rank tracker. Display and record are tied: SetRank, called directly or by the steps of
 * SetRankAnimated, updates both, while ShowRankOnly writes just the text. HoldCollectedRankAt
 * keeps the recorded rank below a given one until the hold is lifted. Position and rank use
 * separate tweens, so they can run side by side.
 */
#include "core_upgrades/core/bar/UICoreUpgradesRankController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core_upgrades/core/model/CoreUpgradesCollectedRankTracker.h"
#include "menu/region_progress/TweenAwaiting.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace brevok::CoreUpgrades {

void UICoreUpgradesRankController::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICoreUpgradesRankController>(registry, "UICoreUpgradesRankController")
        .Field("parent", &UICoreUpgradesRankController::_parent)
        .Field("rankText", &UICoreUpgradesRankController::_rankText)
        .Field("rectTransform", &UICoreUpgradesRankController::_rectTransform);
}

void UICoreUpgradesRankController::Construct(CoreUpgradesCollectedRankTracker& collectedRankTracker,
                                             platform::TweenManager& tweens) {
    _collectedRankTracker = &collectedRankTracker;
    _tweens = &tweens;
}

void UICoreUpgradesRankController::Awake() {
    if (_rectTransform.Get() == nullptr) {
        _rectTransform =
            platform::Ref<platform::RectTransform>(&platform::RectTransform::Of(GetGameObject()));
    }
}

void UICoreUpgradesRankController::OnDestroy() {
    _positionTween.Kill();
    _rankTween.Kill();
}

float UICoreUpgradesRankController::ParentWidth() const {
    platform::GameObject* parent = _parent.Get();
    return parent != nullptr ? platform::RectTransform::Of(*parent).Size().x : 0.0f;
}

// With a parent 400 wide, 0.25 gives x = 100 and 1.5 is clamped to give 400; without a parent the
// result is 0.
float UICoreUpgradesRankController::PositionFor(float progress) const {
    return std::clamp(progress, 0.0f, 1.0f) * ParentWidth();
}

void UICoreUpgradesRankController::SetPosition(float progress) {
    _positionTween.Kill();
    if (platform::RectTransform* badge = _rectTransform.Get()) {
        badge->SetAnchoredPosition({PositionFor(progress), badge->AnchoredPosition().y});
    }
}

// The target x is worked out once from the parent's present width, so a resize during the tween
// does not change it.
platform::Task<> UICoreUpgradesRankController::SetPositionAnimated(float targetProgress, float duration,
                                                                   platform::Ease ease,
                                                                   platform::CancellationToken token) {
    _positionTween.Kill();
    if (_tweens == nullptr || _rectTransform.Get() == nullptr) {
        SetPosition(targetProgress);
        co_return;
    }
    // The badge kills its tweens when destroyed, so they never outlive it.
    _positionTween = _tweens
                         ->To([this] { return _rectTransform.Get()->AnchoredPosition().x; },
                              [this](float x) {
                                  platform::RectTransform* badge = _rectTransform.Get();
                                  badge->SetAnchoredPosition({x, badge->AnchoredPosition().y});
                              },
                              PositionFor(targetProgress), duration)
                         .SetEase(ease);
    co_await RegionProgress::AwaitTweenAsync(_positionTween, token);
}

void UICoreUpgradesRankController::WriteRankText(int rank) {
    if (platform::Text* text = _rankText.Get()) {
        text->SetText(std::to_string(rank));
    }
}

void UICoreUpgradesRankController::Record() {
    // A negative rank means that no recordable rank is on screen, as after ShowRankOnly.
    if (_collectedRankTracker == nullptr || _lastDisplayedRank < 0) {
        return;
    }
    // A held rank counts as not yet collected: with 5 held, a displayed 7 records min(7, 4) = 4,
    // and a displayed 3 records 3.
    const int collected = std::min(_lastDisplayedRank, _heldRank - 1);
    if (collected != _collectedRankTracker->GetLastCollectedRank()) {
        _collectedRankTracker->SetCollectedRank(collected);
    }
}

void UICoreUpgradesRankController::SetRank(int rank) {
    // Several steps of the rank tween can round to the same rank; the repeats end here, with no
    // new text or record.
    if (rank == _lastDisplayedRank) {
        return;
    }
    // Set before Record, which reads it.
    _lastDisplayedRank = rank;
    Record();
    WriteRankText(rank);
}

void UICoreUpgradesRankController::ShowRankOnly(int rank) {
    _rankTween.Kill();
    // The -1 keeps Record from saving this rank, lets the next SetRank through even for the same
    // number, and makes SetRankAnimated jump instead of counting from it.
    _lastDisplayedRank = -1;
    WriteRankText(rank);
}

// Takes effect at the next Record; what the tracker already holds is not changed here.
void UICoreUpgradesRankController::HoldCollectedRankAt(int rank) {
    _heldRank = rank;
}

void UICoreUpgradesRankController::ReleaseHeldRank() {
    _heldRank = NoHeldRank;
    // The rank on screen has to be recorded now, as a later SetRank with the same rank would
    // return early.
    Record();
}

platform::Task<> UICoreUpgradesRankController::SetRankAnimated(int targetRank, float duration,
                                                               platform::Ease ease,
                                                               platform::CancellationToken token) {
    _rankTween.Kill();
    if (_tweens != nullptr && _lastDisplayedRank >= 0 && _lastDisplayedRank != targetRank) {
        // Counting from 2 to 4, a value of 2.4 still shows 2 and 2.6 shows 3. Each new rank shown
        // on the way goes through Record, subject to the hold.
        const float from = static_cast<float>(_lastDisplayedRank);
        const std::weak_ptr<const void> life = LifeToken();
        _rankTween = _tweens
                         ->To([from] { return from; },
                              [this](float value) { SetRank(static_cast<int>(std::lround(value))); },
                              static_cast<float>(targetRank), duration)
                         .SetEase(ease);
        co_await RegionProgress::AwaitTweenAsync(_rankTween, token);
        // The badge may be destroyed during the wait, and SetRank would then touch a dead object.
        if (life.expired()) {
            co_return;
        }
    }
    // Covers the cases without a tween, and returns early when the tween's last step has already
    // shown the target.
    SetRank(targetRank);
}

}  // namespace brevok::CoreUpgrades
