// An animation state machine on a UI node: the animator asset "controller" plays into its node's
// properties "alpha" (the node's canvas group), "scale", "scaleX", "scaleY", "x", "y" (local
// position) and "rotation" (degrees), on game time, and relays its clips' events to the node's
// AnimatorEventsHandler, when there is one. Disabled, it is frozen; enabled again, it starts over
// in its default state. A missing asset is logged and animates nothing. Field: "controller".
#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace platform {
class Animator;
class ComponentRegistry;
}  // namespace platform

namespace brevok::OfferSystem::UI {

class UIAnimator final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    UIAnimator();
    ~UIAnimator() override;

    // Null before the node first wakes.
    [[nodiscard]] platform::Animator* Animator() const { return _animator.get(); }
    void SetAnimatorEnabled(bool enabled);
    [[nodiscard]] bool IsAnimatorEnabled() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BindProperties();

    std::string _controller;
    std::unique_ptr<platform::Animator> _animator;
    // A request made before the node woke.
    bool _isEnabled = true;
};

}  // namespace brevok::OfferSystem::UI
