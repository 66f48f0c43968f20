/*
 * Passes the popup's show moments on to the animation entities found for its object: show start
 * applies their start values, show finish starts their animations. The entities are gathered once
 * in Awake, so ones added later take no part. The animations are started with this widget as
 * owner, the same key that destruction uses to kill them.
 */
#include "offers/ui/UIOfferAnimationsOrchestratorWidget.h"

#include "menu/ui_kit/OrchestratorAnimationEntity.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"

namespace brevok::OfferSystem::UI {

void UIOfferAnimationsOrchestratorWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIOfferAnimationsOrchestratorWidget>("UIOfferAnimationsOrchestratorWidget");
}

void UIOfferAnimationsOrchestratorWidget::Awake() {
    _animationEntities = UIKit::OrchestratorAnimationEntity::EntitiesOn(GetGameObject());
}

void UIOfferAnimationsOrchestratorWidget::OnDestroy() {
    if (platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject())) {
        ui->Tweens().Kill(this);
    }
}

void UIOfferAnimationsOrchestratorWidget::OnShowStarted() {
    UIKit::OrchestratorAnimationEntity::ApplyStartValues(_animationEntities);
}

void UIOfferAnimationsOrchestratorWidget::OnShowFinished() {
    // Without a UiSystem nothing starts, and the entities keep their start values.
    if (platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject())) {
        UIKit::OrchestratorAnimationEntity::StartAnimations(_animationEntities, ui->Tweens(), this);
    }
}

}  // namespace brevok::OfferSystem::UI
