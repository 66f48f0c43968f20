// A canvas-visibility listener over its object's canvas: visible enables it, hidden disables it.
// Available only with a canvas and when the base is, so it switches itself off when created
// (BaseCanvasRendererVisibleDevListener). Templates name it "UICanvasVisibleDevListener".
#pragma once

#include "app/devtools/BaseCanvasRendererVisibleDevListener.h"

namespace platform {
class Canvas;
class ComponentRegistry;
}  // namespace platform

namespace app {

class UICanvasVisibleDevListener final : public BaseCanvasRendererVisibleDevListener {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] bool IsAvailable() const override;
    // Nothing without a canvas.
    void ChangeVisibleState(bool visible) override;

protected:
    void Awake() override;

private:
    platform::Canvas* _canvas = nullptr;
};

}  // namespace app
