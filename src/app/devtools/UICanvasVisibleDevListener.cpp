/*
 * Shows or hides the object by enabling or disabling its canvas, found once in Awake; until then
 * the listener counts as unavailable.
 */
#include "app/devtools/UICanvasVisibleDevListener.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace app {

void UICanvasVisibleDevListener::Register(platform::ComponentRegistry& registry) {
    registry.Register<UICanvasVisibleDevListener>("UICanvasVisibleDevListener");
}

bool UICanvasVisibleDevListener::IsAvailable() const {
    return _canvas != nullptr && BaseCanvasRendererVisibleDevListener::IsAvailable();
}

void UICanvasVisibleDevListener::ChangeVisibleState(bool visible) {
    if (_canvas != nullptr) {
        _canvas->SetEnabled(visible);
    }
}

void UICanvasVisibleDevListener::Awake() {
    // Comes before the base Awake, so an IsAvailable call made during it already sees the canvas.
    _canvas = GetComponent<platform::Canvas>();
    BaseCanvasRendererVisibleDevListener::Awake();
}

}  // namespace app
