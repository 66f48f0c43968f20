// The multiply offer of the win screen: shows how much soft currency a multiply adds, drives its
// reward buttons (locked while a payment runs, kept locked after a claim) and, once one is paid,
// claims the multiplied reward and flies the coins to the soft counter while the coin pile shakes.
// Parts: "coins" (the pile), "spawn" (where coins start), "bonus" (text), "ribbon_text", "claimed",
// "fade"; its reward buttons are the reward buttons under it. Field "fullTextFormat" ("+{0}").
#pragma once

#include <string>
#include <vector>

#include "menu/result/win/UIBaseWinScreenWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Text;
class TweenManager;
}  // namespace platform

namespace brevok::Menu {

class UIBaseGetRewardButtonWidget;
class UIFXPlayer;

class UIMultiplyBonusWinScreenWidget final : public UIBaseWinScreenWidget {
public:
    static constexpr const char* SoftCurrencyId = "Soft";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(UIFXPlayer& fxPlayer, platform::TweenManager& tweens);

    void OnShowStarted(IWinScreenController& controller) override;
    void OnRewardPreparationStarted() override;
    void OnRewardIssued(bool result) override;
    void OnRewardRequested(app::ECostType costType, int cost) override { ClaimBonus(costType, cost); }
    void OnContinueClicked() override;

    void ClaimBonus(app::ECostType costType, int cost);
    void StartShakingTween();
    void StopShakingTween();
    [[nodiscard]] std::string BonusText() const;

protected:
    void OnDisable() override { StopShakingTween(); }

private:
    void SetVisible(const char* part, bool visible);

    std::string _fullTextFormat = "+{0}";
    IWinScreenController* _winScreenController = nullptr;
    UIFXPlayer* _uiFXPlayer = nullptr;
    platform::TweenManager* _tweens = nullptr;
    std::vector<platform::Ref<UIBaseGetRewardButtonWidget>> _rewardButtonWidgets;
    platform::Tween _shakingTween;
};

}  // namespace brevok::Menu
