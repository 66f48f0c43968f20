/*
 * Drives a list of animation entries through each show of a view: start values go on when the show
 * starts, the animations run when it has finished. The two hooks can be reached from the view's
 * events or by a direct call, and one flag shared between them keeps the second route from
 * starting the animations again.
 */
#include "menu/ui_kit/UICommonAnimationsOrchestratorWidget.h"

#include "menu/ui_kit/OrchestratorAnimationEntity.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"

namespace brevok::UIKit {

void UICommonAnimationsOrchestratorWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UICommonAnimationsOrchestratorWidget>("UICommonAnimationsOrchestratorWidget");
}

void UICommonAnimationsOrchestratorWidget::Awake() {
    // Collected before the view lookup, so direct calls to the hooks have entries to work on even
    // when no view is found.
    _animationEntities = OrchestratorAnimationEntity::EntitiesOn(GetGameObject());
    platform::View* view = GetGameObject().GetComponentInParent<platform::View>();
    if (view == nullptr) {
        return;
    }
    _view = platform::Ref<platform::View>(view);
    _showStarted = view->ShowStarted.Subscribe([this] { OnShowStarted(); });
    _showFinished = view->ShowFinished.Subscribe([this] { OnShowFinished(); });
}

void UICommonAnimationsOrchestratorWidget::OnDestroy() {
    if (platform::View* view = _view.Get()) {
        view->ShowStarted.Unsubscribe(_showStarted);
        view->ShowFinished.Unsubscribe(_showFinished);
    }
    if (platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject())) {
        // The animations were started with this widget as their target, so one call by target ends
        // them all.
        ui->Tweens().Kill(this);
    }
}

void UICommonAnimationsOrchestratorWidget::OnShowStarted() {
    _isAnimatedThisShow = false;
    OrchestratorAnimationEntity::ApplyStartValues(_animationEntities);
}

void UICommonAnimationsOrchestratorWidget::OnShowFinished() {
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    // With no UI system the flag stays false, so a later call in the same show can still start the
    // animations.
    if (ui == nullptr || _isAnimatedThisShow) {
        return;
    }
    _isAnimatedThisShow = true;
    OrchestratorAnimationEntity::StartAnimations(_animationEntities, ui->Tweens(), this);
}

}  // namespace brevok::UIKit
