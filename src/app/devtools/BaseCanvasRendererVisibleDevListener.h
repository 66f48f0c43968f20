// The base of components that would show or hide an interface part for the "Canvases" page. When
// created (Awake), a listener that is not available switches itself off. The base is never
// available, and the listeners ask it too, so every listener switches itself off and none follows
// the page. Lives as its object does; main thread only.
#pragma once

#include "platform/scene/Component.h"

namespace app {

class BaseCanvasRendererVisibleDevListener : public platform::Component {
public:
    // False in the base.
    [[nodiscard]] virtual bool IsAvailable() const { return false; }
    // Shows or hides the listener's target.
    virtual void ChangeVisibleState(bool visible) = 0;

protected:
    void Awake() override;
};

}  // namespace app
