/*
 * Holds at most one subscription to the animator's Finished event across shows. A show replaces
 * the old subscription and then hands _uiRewards to the card factory; the Finished handler later
 * passes on that same vector. Hiding and destruction both end the subscription, because the
 * handler captures this.
 */
#include "menu/result/win/UIRewardsWinScreenWidget.h"

#include "menu/result/IWinScreenController.h"
#include "menu/seams/MenuEconomySeams.h"

namespace brevok::Menu {

void UIRewardsWinScreenWidget::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRewardsWinScreenWidget>(registry, "UIRewardsWinScreenWidget");
}

// The flag tells whether a subscription is held, so a hide followed by destruction unsubscribes
// once.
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
    // A second show without a hide between would otherwise leave two handlers, and one Finished
    // would request the effects twice.
    Unsubscribe();
    if (UIWinScreenAnimatorProvider* animator = FindAnimatorProvider()) {
        _subscribed = true;
        _finished = animator->Finished.Subscribe([this] {
            if (_cards != nullptr) {
                _cards->RequestFx(_uiRewards);
            }
        });
    }
    if (_cards != nullptr) {
        _cards->Show(GetGameObject(), controller.CurrentLevelRewards(), _uiRewards);
    }
}

void UIRewardsWinScreenWidget::OnHideStarted() {
    Unsubscribe();
}

void UIRewardsWinScreenWidget::OnDestroy() {
    Unsubscribe();
}

}  // namespace brevok::Menu
