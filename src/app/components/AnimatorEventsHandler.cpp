#include "app/components/AnimatorEventsHandler.h"

#include "platform/scene/Ref.h"

namespace app {

// Held by the relay inside the animator's event, so it lives exactly as long as the relay.
struct AnimatorEventsHandler::Link {
    platform::Ref<AnimatorEventsHandler> handler;
};

void AnimatorEventsHandler::Bind(platform::Animator& animator) {
    Unbind();
    auto link = std::make_shared<Link>(Link{platform::Ref<AnimatorEventsHandler>(*this)});
    _link = link;
    _animator = &animator;
    _subscription = animator.AnimationEvent.Subscribe([link](std::string_view name) {
        if (AnimatorEventsHandler* handler = link->handler.Get()) {
            handler->SendString(name);
        }
    });
}

void AnimatorEventsHandler::Unbind() {
    if (_animator != nullptr && !_link.expired()) {
        _animator->AnimationEvent.Unsubscribe(_subscription);
    }
    _animator = nullptr;
    _subscription = 0;
    _link.reset();
}

}  // namespace app
