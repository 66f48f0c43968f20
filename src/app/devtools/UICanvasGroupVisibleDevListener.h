// A canvas-visibility listener over its object's canvas group: visible is alpha 1, hidden alpha 0.
// Available only with a group and when the base is, so it switches itself off when created
// (BaseCanvasRendererVisibleDevListener). Templates name it "UICanvasGroupVisibleDevListener".
#pragma once

#include "app/devtools/BaseCanvasRendererVisibleDevListener.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
}  // namespace platform

namespace app {

class UICanvasGroupVisibleDevListener final : public BaseCanvasRendererVisibleDevListener {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] bool IsAvailable() const override;
    // Nothing without a group.
    void ChangeVisibleState(bool visible) override;

protected:
    void Awake() override;

private:
    platform::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace app
