// The one action of a booster slot, drawn by its state: FREE (claim the day's free booster), PRICE
// (buy one for gems, "priceText" shows the price), ADS_AND_SKIPITS (the reward button pays with an
// ad or skip tokens, then the booster is claimed), INVENTORY ("inventoryAmountText" shows "1/<held>"),
// EXTRA_ITEM_UNAVAILABLE (a countdown to the next local midnight; a tap shows a tooltip). Every
// action that gets a booster leaves it held and raises OpenStoredRequested, so a booster that fails
// to open is never lost: a purchase takes the gems and adds the booster in one store commit. Too few
// gems only asks the currency button service for "Hard". The owner decides whether a tap may act
// now (the store refuses while a booster is being opened; the opening screen chains the next one).
// It follows the held boosters and the "skins_booster" group while visible.
// Fields: "canvasGroup" (its own visibility), "freeState", "priceState", "priceText",
// "adsAndSkipitsState", "adsAndSkipitsButton" (the reward button), "adsAndSkipitsPlainButton" (the
// Button under it), "inventoryState", "inventoryAmountText", "unavailableState",
// "unavailableTimerWidget" (a UILocalizedTimerWidget), "unavailableTooltipParams". Main thread only.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/boosters/store/BoosterStoreSlotStateService.h"

namespace platform {
class Button;
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class ISettingsStore;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Quenby::Currencies {
class CurrencyButtonClickService;
class CurrencyManager;
}  // namespace Quenby::Currencies

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace Dravik::Tooltips {
class TooltipSystem;
class UITooltipParams;
}  // namespace Dravik::Tooltips

namespace brevok::Menu {
class UIBaseGetRewardButtonWidget;
}

namespace brevok::Store {
class ExtraItemsService;
class StoreAnalyticsHandler;
class UILocalizedTimerWidget;
}  // namespace brevok::Store

namespace brevok::Boosters {

class BoosterInventoryService;

class UIBoosterSlotActionButton final : public platform::Component {
public:
    static constexpr const char* HardCurrencyId = "Hard";
    static constexpr const char* ExtraItemsItemType = "extra_items";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(BoosterInventoryService& inventory, BoosterStoreSlotStateService& slots,
                   Store::BoostersStoreGroupConfig& groupConfig,
                   Quenby::Currencies::CurrencyButtonClickService& currencyButtons,
                   Quenby::Currencies::CurrencyManager& currencies, Store::ExtraItemsService& extraItems,
                   Store::StoreAnalyticsHandler& analytics, Dravik::Tooltips::TooltipSystem& tooltips,
                   Dravik::AppInfo::IDateTimeProvider& dateTime, platform::ISettingsStore& store);

    // Acts for the slot of slotBoosterId from now on, reporting with placement; preferMinistore is
    // passed on when gems are short. The first call also starts following the boosters held and
    // the extra items (until the button is destroyed).
    void Setup(std::string slotBoosterId, std::string placement, bool preferMinistore);
    // Visible, opaque, interactable and raycast-blocking, then refreshed.
    void Show();
    // Invisible, transparent and inert; it keeps its subscriptions but stops refreshing.
    void Hide();
    // Draws the slot's current state; nothing before Setup. Throws std::out_of_range for a state
    // that is no EState member.
    void Refresh();
    void RefreshIfVisible();
    // Does what the slot's current state offers; nothing before Setup.
    void ExecuteCurrentAction();

    [[nodiscard]] const BoosterStoreSlotStateService::State& CurrentState() const { return _state; }
    [[nodiscard]] bool IsVisible() const { return _isVisible; }

    // Raised with the booster to open from the inventory: after a claim, a purchase or a tap on
    // the held boosters.
    platform::Event<const std::string&> OpenStoredRequested;

protected:
    void OnDestroy() override;

private:
    void Subscribe();
    void Claim(app::ECostType costType, int cost);
    void TryBuy();
    void ShowUnavailableTooltip();

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::GameObject> _freeState;
    platform::Ref<platform::GameObject> _priceState;
    platform::Ref<platform::Text> _priceText;
    platform::Ref<platform::GameObject> _adsAndSkipitsState;
    platform::Ref<Menu::UIBaseGetRewardButtonWidget> _adsAndSkipitsButton;
    platform::Ref<platform::Button> _adsAndSkipitsPlainButton;
    platform::Ref<platform::GameObject> _inventoryState;
    platform::Ref<platform::Text> _inventoryAmountText;
    platform::Ref<platform::GameObject> _unavailableState;
    platform::Ref<Store::UILocalizedTimerWidget> _unavailableTimerWidget;
    platform::Ref<Dravik::Tooltips::UITooltipParams> _unavailableTooltipParams;

    BoosterInventoryService* _inventory = nullptr;
    BoosterStoreSlotStateService* _slots = nullptr;
    Store::BoostersStoreGroupConfig* _groupConfig = nullptr;
    Quenby::Currencies::CurrencyButtonClickService* _currencyButtons = nullptr;
    Quenby::Currencies::CurrencyManager* _currencies = nullptr;
    Store::ExtraItemsService* _extraItems = nullptr;
    Store::StoreAnalyticsHandler* _analytics = nullptr;
    Dravik::Tooltips::TooltipSystem* _tooltips = nullptr;
    Dravik::AppInfo::IDateTimeProvider* _dateTime = nullptr;
    platform::ISettingsStore* _store = nullptr;

    BoosterStoreSlotStateService::State _state;
    std::string _slotBoosterId;
    std::string _placement;
    bool _preferMinistore = false;
    bool _isSetup = false;
    bool _isVisible = false;
    platform::SubscriptionId _amountChanged = 0;
    platform::SubscriptionId _groupStateChanged = 0;
    platform::SubscriptionId _rewardPreparationStarted = 0;
    platform::SubscriptionId _rewardIssued = 0;
    platform::SubscriptionId _rewardRequested = 0;
};

}  // namespace brevok::Boosters
