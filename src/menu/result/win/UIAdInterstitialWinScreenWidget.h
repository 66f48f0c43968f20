// Asks for an interstitial at the next menu entry when the player continues, under its own
// placement after a multiply. Fields "placement", "continueAfterMultiplyPlacement".
#pragma once

#include <string>

#include "menu/result/win/UIBaseWinScreenWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Menu {

class IShowInterstitialOnLevelLoadService;

class UIAdInterstitialWinScreenWidget final : public UIBaseWinScreenWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IShowInterstitialOnLevelLoadService& interstitials) { _interstitials = &interstitials; }

    void OnShowStarted(IWinScreenController& controller) override;
    void OnRewardRequested(app::ECostType costType, int cost) override;
    void OnContinueClicked() override;

private:
    std::string _placement = "win_continue";
    std::string _continueAfterMultiplyPlacement = "win_continue_after_multiply";
    IShowInterstitialOnLevelLoadService* _interstitials = nullptr;
    bool _useMultiplier = false;
};

}  // namespace brevok::Menu
