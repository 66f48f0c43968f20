#include "menu/result/win/UIRewardsWinScreenWidget.h"

#include "economy/rewards/ui/BaseUIRewardEntity.h"
#include "economy/rewards/ui/UIRewardFactory.h"
#include "menu/result/IWinScreenController.h"

namespace brevok::Menu {

void UIRewardsWinScreenWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRewardsWinScreenWidget>("UIRewardsWinScreenWidget");
}

void UIRewardsWinScreenWidget::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    if (UIWinScreenAnimatorProvider* animator = FindAnimatorProvider()) {
        animator->Finished.Unsubscribe(_finished);
    }
}

void UIRewardsWinScreenWidget::OnShowStarted(IWinScreenController& controller) {
    Unsubscribe();
    if (UIWinScreenAnimatorProvider* animator = FindAnimatorProvider()) {
        _subscribed = true;
        _finished = animator->Finished.Subscribe([this] {
            for (project::Rewards::BaseUIRewardEntity* card : _uiRewards) {
                card->RequestFx();
            }
        });
    }
    auto* factory = GetGameObject().GetComponent<project::Rewards::UIRewardFactory>();
    if (factory == nullptr) {
        return;
    }
    factory->Despawn(_uiRewards);
    for (const project::Rewards::RewardEntityData& reward : controller.CurrentLevelRewards()) {
        project::Rewards::BaseUIRewardEntity* card = nullptr;
        if (factory->TryCreate(reward, card)) {
            card->Show(false, 1.0f);
            _uiRewards.push_back(card);
        }
    }
}

void UIRewardsWinScreenWidget::OnHideStarted() {
    Unsubscribe();
}

void UIRewardsWinScreenWidget::OnDestroy() {
    Unsubscribe();
}

}  // namespace brevok::Menu
