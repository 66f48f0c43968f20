/*
 * Connects the toggle button and the enclosing View to PartialMoveController. A click only changes
 * the controller's choice; the picture follows through Changed, so a change made elsewhere
 * animates it as well. That subscription begins when an offered toggle is shown and ends when
 * hiding finishes or the component is destroyed, while the View and button subscriptions last from
 * Construct to OnDestroy.
 */
#include "battle/partial_move/UIPartialMoveView.h"

#include "battle/partial_move/PartialMoveController.h"
#include "battle/partial_move/UIPartialMoveAnimationController.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/View.h"

namespace brevok::Gameplays {

void UIPartialMoveView::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPartialMoveView>(registry, "UIPartialMoveView");
    // Registered together because the view looks for the animation component on its own node.
    UIPartialMoveAnimationController::Register(registry, injectors);
}

void UIPartialMoveView::Construct(PartialMoveController& partialMoveController) {
    _partialMoveController = &partialMoveController;
    platform::GameObject& root = GetGameObject();
    _canvasGroup = platform::Ref<platform::CanvasGroup>(root.GetComponent<platform::CanvasGroup>());
    _animationController = platform::Ref<UIPartialMoveAnimationController>(
        root.GetComponent<UIPartialMoveAnimationController>());
    // Takes the nearest View above this node; the search starts at the parent, so a View on the
    // node itself is not considered.
    for (platform::GameObject* node = root.Parent(); node != nullptr; node = node->Parent()) {
        if (auto* view = node->GetComponent<platform::View>()) {
            _uiView = platform::Ref<platform::View>(view);
            break;
        }
    }
    if (platform::View* view = _uiView.Get()) {
        _shown = view->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _hidden = view->HideFinished.Subscribe([this] { OnHideFinished(); });
    }
    if (platform::Button* button = platform::FindPart<platform::Button>(root, "button")) {
        _toggleButton = platform::Ref<platform::Button>(button);
        _clicked = button->Clicked.Subscribe([this] { _partialMoveController->Toggle(); });
    }
    // Stays hidden until the first ShowStarted decides whether the toggle is offered.
    SetVisible(false);
}

// Every callback captures this, so none may outlive the component. The null checks cover parts
// that were not found and a component that was never constructed.
void UIPartialMoveView::OnDestroy() {
    if (platform::View* view = _uiView.Get()) {
        view->ShowStarted.Unsubscribe(_shown);
        view->HideFinished.Unsubscribe(_hidden);
    }
    if (platform::Button* button = _toggleButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    if (_partialMoveController != nullptr) {
        _partialMoveController->Changed.Unsubscribe(_changed);
    }
}

void UIPartialMoveView::OnShowStarted() {
    const bool available = _partialMoveController->CanShowToggle();
    SetVisible(available);
    if (!available) {
        return;
    }
    if (auto* animation = _animationController.Get()) {
        // CanShowToggle has just returned true, so this equals the stored choice. It is set
        // without animation because the screen is only now appearing.
        animation->SetStateInstant(_partialMoveController->ShouldApplyPartialMove());
    }
    // Two shows without a finished hide between them would otherwise leave two callbacks, with
    // only the later id kept.
    _partialMoveController->Changed.Unsubscribe(_changed);
    _changed = _partialMoveController->Changed.Subscribe([this](bool enabled) {
        if (auto* animation = _animationController.Get()) {
            animation->AnimateTo(enabled);
        }
    });
}

// Hiding waits for the end of the View's own hide, so the toggle stays visible while the screen
// goes away.
void UIPartialMoveView::OnHideFinished() {
    _partialMoveController->Changed.Unsubscribe(_changed);
    _changed = 0;
    SetVisible(false);
}

// The node stays active and only its CanvasGroup changes. Alpha 0 alone would leave an invisible
// button that still takes touches, so interaction and raycasts are switched too.
void UIPartialMoveView::SetVisible(bool available) {
    _visible = available;
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(available ? 1.0f : 0.0f);
        group->SetInteractable(available);
        group->SetBlocksRaycasts(available);
    }
}

}  // namespace brevok::Gameplays
