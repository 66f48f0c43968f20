/*
 * Queues an interstitial request when the player continues, under one of two placements;
 * _useMultiplier carries the choice from the reward request to the press.
 */
#include "menu/result/win/UIAdInterstitialWinScreenWidget.h"

#include "menu/result/IShowInterstitialOnLevelLoadService.h"

namespace brevok::Menu {

void UIAdInterstitialWinScreenWidget::Register(platform::ComponentRegistry& registry,
                                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAdInterstitialWinScreenWidget>(registry, "UIAdInterstitialWinScreenWidget")
        .Field("placement", &UIAdInterstitialWinScreenWidget::_placement)
        .Field("continueAfterMultiplyPlacement",
               &UIAdInterstitialWinScreenWidget::_continueAfterMultiplyPlacement);
}

void UIAdInterstitialWinScreenWidget::OnShowStarted(IWinScreenController& /*controller*/) {
    // A flag left over from an earlier show would put a plain continue under the after-multiply
    // placement.
    _useMultiplier = false;
}

void UIAdInterstitialWinScreenWidget::OnRewardRequested(app::ECostType /*costType*/, int /*cost*/) {
    // Neither the cost nor its type matters: any request selects the after-multiply placement
    // until the next show.
    _useMultiplier = true;
}

void UIAdInterstitialWinScreenWidget::OnContinueClicked() {
    if (_interstitials != nullptr) {
        _interstitials->AddRequestToShow(_useMultiplier ? _continueAfterMultiplyPlacement : _placement);
    }
}

}  // namespace brevok::Menu
