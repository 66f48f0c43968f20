// The popup that confirms buying the next level for "Hard" ("UIBattlePassLevelPurchasePopup"). It
// keeps the offer it was opened with and closes itself once a snapshot no longer shows that offer
// (another season, another reached level or price, no offer). Buying closes it; short of "Hard" it
// stays and opens the mini shop's "Hard" offer when the mini shop has one, else the store's "Hard"
// group; once the player went there (or to the store) both popups close. Template fields:
// closeOverlayButton, purchaseButton, priceLabel.
#pragma once

#include <string_view>

#include "app/types/EUIFlowExitReason.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "quests/battle_pass/screen/BattlePassScreenSnapshot.h"

namespace platform {
class Button;
class ComponentRegistry;
class Popup;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform
namespace Quenby::Currencies {
class CurrencyButtonClickService;
}
namespace brevok::MiniShop {
class IMiniShopPopupController;
}

namespace brevok::BattlePass {

class BattlePassPopupService;
class BattlePassScreenController;

class UIBattlePassLevelPurchasePopup final : public platform::Component {
public:
    static constexpr std::string_view PopupName = "UIBattlePassLevelPurchasePopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(BattlePassScreenController& screen,
                   Quenby::Currencies::CurrencyButtonClickService& currency,
                   BattlePassPopupService& battlePassPopup, MiniShop::IMiniShopPopupController* miniShop);

    // Takes the controller's snapshot as the offer and shows the popup.
    void Show();
    void Close();
    // The snapshot still shows the offer this popup was opened with.
    [[nodiscard]] bool IsCurrentOffer(const BattlePassScreenSnapshot& snapshot) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnPurchaseClicked();
    platform::Task<void> SendToCurrencySourceAsync();
    platform::Task<app::EUIFlowExitReason> OpenCurrencySourceAsync();

    platform::Ref<platform::Button> _closeOverlayButton;
    platform::Ref<platform::Button> _purchaseButton;
    platform::Ref<platform::Text> _priceLabel;
    platform::Ref<platform::Popup> _uiPopup;
    BattlePassScreenController* _screenController = nullptr;
    Quenby::Currencies::CurrencyButtonClickService* _currencyButtonClickService = nullptr;
    BattlePassPopupService* _battlePassPopupService = nullptr;
    MiniShop::IMiniShopPopupController* _miniShop = nullptr;
    BattlePassScreenSnapshotPtr _purchaseSnapshot;
    bool _subscribed = false;
    bool _closed = false;
    platform::SubscriptionId _snapshotChanged = 0;
    platform::SubscriptionId _closeClicked = 0;
    platform::SubscriptionId _purchaseClicked = 0;
    platform::SubscriptionId _hidden = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace brevok::BattlePass
