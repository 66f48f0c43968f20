// Cancellation sources tied to a scene component's life: the source of a component's async
// flow, cancelled by itself when the component is destroyed.
//
// The source belongs to the caller: keep it, pass its token to the flow, cancel it to stop
// the flow early (before restarting with a new source), dispose or drop it when done.
// Cancelling it never touches the component. All sources made for one component hang on one
// shared lifetime source, so a flow restarted often costs nothing that stays behind. A source
// made for an already destroyed component starts cancelled. Main thread only.
#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/scene/Component.h"

namespace app {

class CreateLinkedTokenSource {
public:
    // A new source, cancelled when component is destroyed or when its owner cancels it.
    [[nodiscard]] static platform::CancellationTokenSource FromComponent(platform::Component& component);
};

}  // namespace app
