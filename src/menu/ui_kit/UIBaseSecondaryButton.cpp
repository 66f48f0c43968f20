/*
 * Applies a visible state to the button in one of two ways and remembers it to skip repeated
 * requests.
 */
#include "menu/ui_kit/UIBaseSecondaryButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace brevok::UIKit {

void UIBaseSecondaryButton::ChangeActiveState(bool isActive, bool force) {
    // The initialized flag matters when the first request is to hide: the stored state is already
    // false, and the comparison alone would skip it.
    if (_initialized && !force && _isActive == isActive) {
        return;
    }
    _isActive = isActive;
    _initialized = true;
    if (!_showHideCanvasGroup) {
        GetGameObject().SetActive(isActive);
        return;
    }
    // Found or added on first use, then cached.
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        group = GetGameObject().GetComponent<platform::CanvasGroup>();
        if (group == nullptr) {
            group = &GetGameObject().AddComponent<platform::CanvasGroup>();
        }
        _canvasGroup = platform::Ref<platform::CanvasGroup>(group);
    }
    group->SetAlpha(isActive ? 1.0f : 0.0f);
    group->SetInteractable(isActive);
    group->SetBlocksRaycasts(isActive);
}

}  // namespace brevok::UIKit
