// Relays animation events to plain events, for code that waits on a clip ("finished",
// "ready_to_change_text").
//
// SendInt, SendFloat and SendString raise the matching event with the value. Bound to an
// animator (the object's, usually), every named event of its clips arrives as StringReceived.
// The handler and the animator may be destroyed in either order: a relay whose handler is gone
// does nothing, and a handler whose animator is gone no longer touches it. Lives as its object
// does; main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace app {

class AnimatorEventsHandler final : public platform::Component {
public:
    // Relays animator's events from now on, replacing an earlier binding.
    void Bind(platform::Animator& animator);
    // Stops relaying; nothing bound or the animator gone: nothing.
    void Unbind();

    void SendInt(int value) { IntReceived.Invoke(value); }
    void SendFloat(float value) { FloatReceived.Invoke(value); }
    void SendString(std::string_view value) { StringReceived.Invoke(std::string(value)); }

    platform::Event<int> IntReceived;
    platform::Event<float> FloatReceived;
    platform::Event<std::string> StringReceived;

protected:
    void OnDestroy() override { Unbind(); }

private:
    struct Link;

    platform::Animator* _animator = nullptr;
    platform::SubscriptionId _subscription = 0;
    // Expires when the animator drops the relay (it was destroyed).
    std::weak_ptr<Link> _link;
};

}  // namespace app
