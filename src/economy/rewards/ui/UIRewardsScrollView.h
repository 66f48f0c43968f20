// The rewards popup's list: keeps the revealed card centred by moving the scroll view's vertical
// position over time at a speed the popup sets, and decides whether the player may drag it. The
// scroll is its own frame-stepped move in scaled time (the speed is its time scale); disabling the
// component drops it. Parts: a ScrollView on the same object.
#pragma once

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
class ScrollView;
}  // namespace platform

namespace project::Rewards {

class UIRewardsScrollView final : public platform::Component {
public:
    static constexpr float START_NORMALIZED_POSITION = 1.0f;
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct();

    // Drops the running scroll and any inertia and jumps to the top.
    void ResetPosition();
    // Scrolls so that card sits in the middle of the viewport over duration seconds at speed; a list
    // no taller than its viewport does not move.
    void ScrollTo(const platform::RectTransform& card, float duration, float speed);
    void SetAnimationSpeed(float speed);
    void SetManualScrollEnabled(bool enabled);
    [[nodiscard]] bool IsScrolling() const { return _scrolling; }
    [[nodiscard]] float AnimationSpeed() const { return _speed; }
    [[nodiscard]] platform::ScrollView* ScrollRect() const { return _scrollRect.Get(); }

protected:
    void Update() override;
    void OnDisable() override { KillScroll(); }

private:
    void KillScroll() { _scrolling = false; }

    platform::Ref<platform::ScrollView> _scrollRect;
    bool _scrolling = false;
    float _from = START_NORMALIZED_POSITION;
    float _to = START_NORMALIZED_POSITION;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    float _speed = 1.0f;
};

}  // namespace project::Rewards
