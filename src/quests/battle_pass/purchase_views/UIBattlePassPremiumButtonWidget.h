// The premium button of the battle-pass screen: the active look once premium is on, else the offer
// with the product's price and the value percent ("{0}%"). The button is live only while premium is
// off, the pass available, no purchase running and the store knows the product's price; a tap starts
// the premium purchase. Template fields: activeState, inactiveState, purchaseButton, priceLabel,
// valuePercentLabel.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "quests/battle_pass/ui/BaseUIBattlePassWidget.h"

namespace platform {
class Button;
class CanvasGroup;
class ComponentRegistry;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::BattlePass {

class BattlePassPremiumPurchaseService;
class BattlePassScreenController;

class UIBattlePassPremiumButtonWidget final : public BaseUIBattlePassWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(BattlePassScreenController& screen, BattlePassPremiumPurchaseService& purchase);
    void SetContent(const BattlePassScreenSnapshot& snapshot) override;

    [[nodiscard]] bool IsPurchaseInProgress() const { return _isPurchaseInProgress; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::CanvasGroup> _activeStateCanvasGroup;
    platform::Ref<platform::CanvasGroup> _inactiveStateCanvasGroup;
    platform::Ref<platform::Button> _purchaseButton;
    platform::Ref<platform::Text> _priceLabel;
    platform::Ref<platform::Text> _valuePercentLabel;
    BattlePassScreenController* _screenController = nullptr;
    BattlePassPremiumPurchaseService* _premiumPurchaseService = nullptr;
    bool _isPurchaseInProgress = false;
    bool _canBuy = false;
    platform::SubscriptionId _clicked = 0;
    platform::SubscriptionId _started = 0;
    platform::SubscriptionId _finished = 0;
};

}  // namespace brevok::BattlePass
