// The gift box the rewards come out of: shown only when the show's gift-box data is enabled, with
// its closed and open pictures and the glow placed as the data says. Show starts the opening (the
// animator's trigger "open"); the animation's event "issue" calls the issue callback (the rewards
// start) and "finished" the finished callback. The animation is the animator asset
// "ui/rewards/gift_box_animator" (tracks "shake", "scale", "opened", "glow"). Parts: "box"
// (moved and scaled), "box/closed" and "box/open" (images), "glow" (rect, image).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "economy/rewards/RewardsViewData.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace app {
class AnimatorEventsHandler;
}
namespace platform {
class Animator;
class Assets;
class CanvasGroup;
class FrameLoop;
class GameObject;
class Image;
}  // namespace platform

namespace project::Rewards {

class UIRewardsSourceWidget final : public platform::Component {
public:
    static constexpr const char* AnimatorKey = "ui/rewards/gift_box_animator";
    static constexpr const char* OPEN_TRIGGER = "open";
    static constexpr const char* ISSUE_EVENT = "issue";
    static constexpr const char* FINISHED_EVENT = "finished";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    UIRewardsSourceWidget();
    ~UIRewardsSourceWidget() override;

    void Construct(platform::Assets& assets, platform::FrameLoop& loop);

    // Takes the box's pictures and glow, and shows the widget only when the box is enabled.
    void SetData(const GiftBoxData& data);
    // Opens the box; either callback may be empty.
    void Show(std::function<void()> issueCallback, std::function<void()> finishedCallback);
    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] app::AnimatorEventsHandler* EventsHandler() const { return _animatorEvents.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAnimationEvent(const std::string& name);

    bool _isActive = false;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::GameObject> _box;
    platform::Ref<platform::Image> _closedImage;
    platform::Ref<platform::Image> _openImage;
    platform::Ref<platform::GameObject> _glowContainer;
    platform::Ref<app::AnimatorEventsHandler> _animatorEvents;
    std::unique_ptr<platform::Animator> _animator;
    std::function<void()> _issueCallback;
    std::function<void()> _finishedCallback;
    platform::SubscriptionId _eventsSubscription = 0;
};

}  // namespace project::Rewards
