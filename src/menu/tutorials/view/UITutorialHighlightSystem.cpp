/*
 * Forwards the tutorial services' requests to the tutorial view. The view is looked up through the
 * stored Ref on every call, so a view destroyed between two calls simply makes the later one a
 * no-op. Highlighting and fading meet in the button's id: what one call records under it, the
 * other removes by it.
 */
#include "menu/tutorials/view/UITutorialHighlightSystem.h"

#include "menu/tutorials/view/UIBaseTutorialButton.h"
#include "menu/tutorials/view/UITutorialView.h"

namespace Dravik::Tutorials {

UITutorialHighlightSystem::UITutorialHighlightSystem(UITutorialView* view)
    : _view(platform::Ref<UITutorialView>(view)) {}

void UITutorialHighlightSystem::ShowView() {
    if (UITutorialView* view = _view.Get()) {
        view->Show();
    }
}

void UITutorialHighlightSystem::HideView() {
    if (UITutorialView* view = _view.Get()) {
        view->Hide();
    }
}

void UITutorialHighlightSystem::ShowBackFade(float delay, float duration) {
    if (UITutorialView* view = _view.Get()) {
        view->ShowBackFade(delay, duration);
    }
}

void UITutorialHighlightSystem::HideBackFade(float delay, float duration) {
    if (UITutorialView* view = _view.Get()) {
        view->HideBackFade(delay, duration);
    }
}

void UITutorialHighlightSystem::HighlightElement(const UIBaseTutorialButton& button,
                                                 const std::vector<ETutorialAnimationId>* animationIds) {
    UITutorialView* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    // The hole and the animator get the same id and highlight data, so FadeElement can later undo
    // both with the id alone.
    view->HighlightElementFor(button.Id(), button.GetHighlightData());
    view->ShowAnimationFor(button.Id(), button.GetHighlightData(), animationIds);
}

void UITutorialHighlightSystem::FadeElement(const UIBaseTutorialButton& button) {
    UITutorialView* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    view->FadeElementFor(button.Id());
    view->HideAnimationFor(button.Id());
}

}  // namespace Dravik::Tutorials
