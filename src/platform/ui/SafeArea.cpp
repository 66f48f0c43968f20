/*
 * Turns the UiSystem's safe area into anchors given as fractions of the screen, leaving the node's
 * rect to its anchors alone, while OnEnable marks the layout dirty to get it applied.
 */
#include "platform/ui/SafeArea.h"

#include <glm/common.hpp>

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace platform {

void SafeArea::OnEnable() {
    LayoutElement::MarkLayoutDirty(GetGameObject());
}

void SafeArea::Apply() {
    const UiSystem* system = UiSystem::Of(GetGameObject());
    if (system == nullptr) {
        return;
    }
    const glm::vec2 screen = system->ScreenSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return;
    }
    const Rect safe = system->SafeArea();
    RectTransform& rect = RectTransform::Of(GetGameObject());
    // On a screen 2000 wide, a safe left edge at 100 gives an anchor of 0.05; the clamp keeps
    // anchors within the parent.
    const glm::vec2 min = glm::clamp(safe.min / screen, glm::vec2(0.0f), glm::vec2(1.0f));
    const glm::vec2 max = glm::clamp(safe.Max() / screen, glm::vec2(0.0f), glm::vec2(1.0f));
    if (rect.AnchorMin() != min || rect.AnchorMax() != max || rect.SizeDelta() != glm::vec2(0.0f) ||
        rect.AnchoredPosition() != glm::vec2(0.0f)) {
        rect.SetAnchors(min, max);
        rect.SetSizeDelta(glm::vec2(0.0f));
        rect.SetAnchoredPosition(glm::vec2(0.0f));
    }
}

}  // namespace platform
