// Turns an animation state machine off when its clip says "completed" (any case), so it holds its
// last pose. Listens from waking to destruction. Fields: "animator" (a UIAnimator),
// "animatorEventsHandler".
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace app {
class AnimatorEventsHandler;
}
namespace platform {
class ComponentRegistry;
}

namespace brevok::OfferSystem::UI {

class UIAnimator;

class UIAnimatorAutoDisabler final : public platform::Component {
public:
    static constexpr const char* COMPLETED_EVENT = "completed";
    static void Register(platform::ComponentRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStringReceived(const std::string& value);

    platform::Ref<UIAnimator> _animator;
    platform::Ref<app::AnimatorEventsHandler> _animatorEventsHandler;
    platform::SubscriptionId _received = 0;
};

}  // namespace brevok::OfferSystem::UI
