// The rank badge of the rank bar: it rides on the fill's end and shows the rank number, and it is
// the one writer of the last collected rank: every rank it shows is recorded at once, except a rank
// whose reward is still to be granted (held): that one is recorded together with its reward, so a
// close or a kill before the grant leaves the rank below it and the next opening plays it again.
//
// Template fields: "parent" (the bar's rectangle; its width is the bar's length), "rankText" (the
// badge's text), "rectTransform" (the badge; empty: this object's).
#pragma once

#include <climits>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class ComponentRegistry;
class GameObject;
class RectTransform;
class Text;
class TweenManager;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades {

class CoreUpgradesCollectedRankTracker;

class UICoreUpgradesRankController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(CoreUpgradesCollectedRankTracker& collectedRankTracker, platform::TweenManager& tweens);

    // The badge's anchored x = clamp(progress, 0, 1) x the parent's width; y unchanged.
    void SetPosition(float progress);
    // Tweens the badge's x to the same target; a cancellation stops it where it stands.
    platform::Task<> SetPositionAnimated(float targetProgress, float duration, platform::Ease ease,
                                         platform::CancellationToken token = {});
    // Shows rank and records it as collected (below a held rank); nothing when it is shown already.
    void SetRank(int rank);
    // Counts from the rank shown to targetRank, each value through SetRank, then SetRank(targetRank).
    platform::Task<> SetRankAnimated(int targetRank, float duration, platform::Ease ease,
                                     platform::CancellationToken token = {});
    // Shows rank without recording anything (a bar with no ranks to play).
    void ShowRankOnly(int rank);

    // Ranks from rank on are shown but recorded only up to rank - 1 until ReleaseHeldRank.
    void HoldCollectedRankAt(int rank);
    // Ends the hold and records the rank shown.
    void ReleaseHeldRank();
    // Ends the hold without recording (the bar is laid out again from the saved rank).
    void ClearHeldRank() { _heldRank = NoHeldRank; }

    [[nodiscard]] int LastDisplayedRank() const { return _lastDisplayedRank; }
    [[nodiscard]] int HeldRank() const { return _heldRank; }

    platform::Ref<platform::GameObject> _parent;
    platform::Ref<platform::Text> _rankText;
    platform::Ref<platform::RectTransform> _rectTransform;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr int NoHeldRank = INT_MAX;

    [[nodiscard]] float ParentWidth() const;
    [[nodiscard]] float PositionFor(float progress) const;
    void WriteRankText(int rank);
    void Record();

    CoreUpgradesCollectedRankTracker* _collectedRankTracker = nullptr;
    platform::TweenManager* _tweens = nullptr;
    platform::Tween _positionTween;
    platform::Tween _rankTween;
    int _lastDisplayedRank = -1;
    int _heldRank = NoHeldRank;
};

}  // namespace brevok::CoreUpgrades
