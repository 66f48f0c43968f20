/*
 * Shows or hides the object by writing its canvas group's alpha. Awake looks the group up once,
 * and both the availability answer and the alpha change rest on that pointer.
 */
#include "app/devtools/UICanvasGroupVisibleDevListener.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace app {

void UICanvasGroupVisibleDevListener::Register(platform::ComponentRegistry& registry) {
    registry.Register<UICanvasGroupVisibleDevListener>("UICanvasGroupVisibleDevListener");
}

bool UICanvasGroupVisibleDevListener::IsAvailable() const {
    return _canvasGroup != nullptr && BaseCanvasRendererVisibleDevListener::IsAvailable();
}

void UICanvasGroupVisibleDevListener::ChangeVisibleState(bool visible) {
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
    }
}

void UICanvasGroupVisibleDevListener::Awake() {
    // Set before the base Awake, because an IsAvailable call made from there would otherwise find
    // null and answer false.
    _canvasGroup = GetComponent<platform::CanvasGroup>();
    BaseCanvasRendererVisibleDevListener::Awake();
}

}  // namespace app
