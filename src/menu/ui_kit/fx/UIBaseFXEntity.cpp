/*
 * Gives pooled effects a cached rect, a way to copy another rect's size, and a completion callback
 * that fires once.
 */
#include "menu/ui_kit/fx/UIBaseFXEntity.h"

#include "platform/ui/RectTransform.h"

namespace brevok::Menu {

void UIBaseFXEntity::Awake() {
    _rectTransform = &platform::RectTransform::Of(GetGameObject());
}

void UIBaseFXEntity::SetSize(const platform::RectTransform& rectTransform) {
    // Covers a call that arrives before Awake has cached the rect.
    if (_rectTransform == nullptr) {
        _rectTransform = &platform::RectTransform::Of(GetGameObject());
    }
    _rectTransform->SetSizeDelta(rectTransform.SizeDelta());
}

void UIBaseFXEntity::InvokeCompleted() {
    // The callback is moved out and cleared before it runs, so one that sets a new Completed
    // doesn't have it wiped, and a second call does nothing.
    std::function<void()> completed = std::move(Completed);
    Completed = nullptr;
    if (completed) {
        completed();
    }
}

}  // namespace brevok::Menu
