/*
 * Draws one booster slot and carries out its action, asking the slot state service anew both times
 * instead of trusting the last drawn state. Construct and Setup must come first: until then
 * Refresh and ExecuteCurrentAction do nothing. A free claim, a paid extra and a gem purchase take
 * separate paths but end alike, with the booster granted first and OpenStoredRequested raised
 * last. The ad or token path is asynchronous, running through the reward button's events, which
 * also block and unblock its clicks.
 */
#include "skins/boosters/store/UIBoosterSlotActionButton.h"

#include <stdexcept>

#include "app/info/IDateTimeProvider.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/store/ExtraItemsService.h"
#include "economy/store/StoreAnalytics.h"
#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "menu/rewards/AdPlacementWidgetData.h"
#include "menu/rewards/UIBaseGetRewardButtonWidget.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/store/ISettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "skins/boosters/BoosterInventoryService.h"

namespace brevok::Boosters {

namespace {

using EState = BoosterStoreSlotStateService::EState;

// A state object left unset in the template is skipped, so a layout may leave out states it has no
// drawing for.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* found = object.Get()) {
        found->SetActive(active);
    }
}

}  // namespace

void UIBoosterSlotActionButton::Register(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBoosterSlotActionButton>(registry, "UIBoosterSlotActionButton")
        .Field("canvasGroup", &UIBoosterSlotActionButton::_canvasGroup)
        .Field("freeState", &UIBoosterSlotActionButton::_freeState)
        .Field("priceState", &UIBoosterSlotActionButton::_priceState)
        .Field("priceText", &UIBoosterSlotActionButton::_priceText)
        .Field("adsAndSkipitsState", &UIBoosterSlotActionButton::_adsAndSkipitsState)
        .Field("adsAndSkipitsButton", &UIBoosterSlotActionButton::_adsAndSkipitsButton)
        .Field("adsAndSkipitsPlainButton", &UIBoosterSlotActionButton::_adsAndSkipitsPlainButton)
        .Field("inventoryState", &UIBoosterSlotActionButton::_inventoryState)
        .Field("inventoryAmountText", &UIBoosterSlotActionButton::_inventoryAmountText)
        .Field("unavailableState", &UIBoosterSlotActionButton::_unavailableState)
        .Field("unavailableTimerWidget", &UIBoosterSlotActionButton::_unavailableTimerWidget)
        .Field("unavailableTooltipParams", &UIBoosterSlotActionButton::_unavailableTooltipParams);
}

void UIBoosterSlotActionButton::Construct(
    BoosterInventoryService& inventory, BoosterStoreSlotStateService& slots,
    Store::BoostersStoreGroupConfig& groupConfig,
    Quenby::Currencies::CurrencyButtonClickService& currencyButtons,
    Quenby::Currencies::CurrencyManager& currencies, Store::ExtraItemsService& extraItems,
    Store::StoreAnalyticsHandler& analytics, Dravik::Tooltips::TooltipSystem& tooltips,
    Dravik::AppInfo::IDateTimeProvider& dateTime, platform::ISettingsStore& store) {
    _inventory = &inventory;
    _slots = &slots;
    _groupConfig = &groupConfig;
    _currencyButtons = &currencyButtons;
    _currencies = &currencies;
    _extraItems = &extraItems;
    _analytics = &analytics;
    _tooltips = &tooltips;
    _dateTime = &dateTime;
    _store = &store;
}

void UIBoosterSlotActionButton::Setup(std::string slotBoosterId, std::string placement,
                                      bool preferMinistore) {
    _slotBoosterId = std::move(slotBoosterId);
    _placement = std::move(placement);
    _preferMinistore = preferMinistore;
    // The reward button is given the extra-items group rather than the slot's booster, since that
    // group is what Claim takes from.
    if (Menu::UIBaseGetRewardButtonWidget* reward = _adsAndSkipitsButton.Get()) {
        reward->UpdateData(Menu::AdPlacementWidgetData(
            _placement, ExtraItemsItemType, std::string(BoosterStoreSlotStateService::ExtraItemsGroupId())));
        // Each Setup lifts the click block; after a successful reward nothing else in this class
        // does.
        reward->ChangeClickBlockState(false);
    }
    // The group view calls Setup on each update, so the subscriptions are made on the first call
    // only; repeating them would run every handler several times per event.
    if (!_isSetup) {
        _isSetup = true;
        Subscribe();
    }
}

// Follows the held boosters and the extra-items group, but not the slot service's StateChanged,
// which UIBoosterStoreGroupView listens to and answers by showing its buttons again. The handlers
// capture this, so OnDestroy has to remove them.
void UIBoosterSlotActionButton::Subscribe() {
    if (_inventory != nullptr) {
        _amountChanged =
            _inventory->AmountChanged.Subscribe([this](const std::string&, int) { RefreshIfVisible(); });
    }
    if (_extraItems != nullptr) {
        _groupStateChanged = _extraItems->GroupStateChanged.Subscribe([this](const std::string& groupId) {
            // Other extra-items groups raise the same event and do not touch this slot.
            if (groupId == BoosterStoreSlotStateService::ExtraItemsGroupId()) {
                RefreshIfVisible();
            }
        });
    }
    if (Menu::UIBaseGetRewardButtonWidget* reward = _adsAndSkipitsButton.Get()) {
        // Clicks are blocked as soon as the reward starts being prepared, so a second tap cannot
        // start another one meanwhile.
        _rewardPreparationStarted = reward->RewardPreparationStarted.Subscribe([this] {
            if (Menu::UIBaseGetRewardButtonWidget* button = _adsAndSkipitsButton.Get()) {
                button->ChangeClickBlockState(true);
            }
        });
        // On success the block stays, and the claim itself is made by the RewardRequested handler.
        // On failure the button is freed and redrawn, as the slot may have changed during the
        // wait.
        _rewardIssued = reward->RewardIssued.Subscribe([this](bool success) {
            if (success) {
                return;
            }
            if (Menu::UIBaseGetRewardButtonWidget* button = _adsAndSkipitsButton.Get()) {
                button->ChangeClickBlockState(false);
            }
            Refresh();
        });
        // The cost type and cost come from the reward button, which knows how the player paid;
        // they are passed on to the claim unchanged.
        _rewardRequested = reward->RewardRequested.Subscribe(
            [this](app::ECostType costType, int cost) { Claim(costType, cost); });
    }
}

// The services can outlive this button, so the handlers that hold its pointer are taken off here.
// The reward button is looked up again through its Ref, because it may already be gone.
void UIBoosterSlotActionButton::OnDestroy() {
    if (_inventory != nullptr) {
        _inventory->AmountChanged.Unsubscribe(_amountChanged);
    }
    if (_extraItems != nullptr) {
        _extraItems->GroupStateChanged.Unsubscribe(_groupStateChanged);
    }
    if (Menu::UIBaseGetRewardButtonWidget* reward = _adsAndSkipitsButton.Get()) {
        reward->RewardPreparationStarted.Unsubscribe(_rewardPreparationStarted);
        reward->RewardIssued.Unsubscribe(_rewardIssued);
        reward->RewardRequested.Unsubscribe(_rewardRequested);
    }
}

void UIBoosterSlotActionButton::Show() {
    _isVisible = true;
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1.0f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    // Changes that arrived while the button was hidden were not drawn, so showing it has to catch
    // up.
    Refresh();
}

void UIBoosterSlotActionButton::Hide() {
    _isVisible = false;
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

void UIBoosterSlotActionButton::RefreshIfVisible() {
    if (_isVisible) {
        Refresh();
    }
}

void UIBoosterSlotActionButton::Refresh() {
    if (!_isSetup || _slots == nullptr) {
        return;
    }
    // The whole state is replaced, so CurrentState gives what was last drawn or acted on, which
    // can be older than what the service would answer now.
    _state = _slots->GetState(_slotBoosterId);
    // All five objects are set on each refresh, so the previous state's object is switched off
    // without having to remember which one it was.
    SetActive(_freeState, _state.Type == EState::FREE);
    SetActive(_priceState, _state.Type == EState::PRICE);
    SetActive(_adsAndSkipitsState, _state.Type == EState::ADS_AND_SKIPITS);
    SetActive(_inventoryState, _state.Type == EState::INVENTORY);
    SetActive(_unavailableState, _state.Type == EState::EXTRA_ITEM_UNAVAILABLE);
    switch (_state.Type) {
        case EState::FREE:
            break;
        case EState::PRICE:
            if (platform::Text* price = _priceText.Get()) {
                price->SetText(std::to_string(_state.Price));
            }
            break;
        case EState::ADS_AND_SKIPITS:
            if (Menu::UIBaseGetRewardButtonWidget* reward = _adsAndSkipitsButton.Get()) {
                reward->ChangeState(true);
                reward->UpdateState();
            }
            break;
        case EState::INVENTORY:
            if (platform::Text* amount = _inventoryAmountText.Get()) {
                // With 3 boosters held the text reads "1/3": one is opened per tap, out of three.
                amount->SetText("1/" + std::to_string(_state.Amount));
            }
            break;
        case EState::EXTRA_ITEM_UNAVAILABLE:
            if (Store::UILocalizedTimerWidget* timer = _unavailableTimerWidget.Get();
                timer != nullptr && _dateTime != nullptr) {
                // The countdown's end is worked out again at each refresh from the current time,
                // so a refresh after midnight aims at the following reset.
                timer->SetData(Store::ExtraItemsService::ResetAt(_dateTime->Now()));
            }
            break;
        default:
            throw std::out_of_range("UIBoosterSlotActionButton->Refresh: unknown slot state " +
                                    std::to_string(static_cast<int>(_state.Type)));
    }
}

void UIBoosterSlotActionButton::ExecuteCurrentAction() {
    if (!_isSetup || _slots == nullptr) {
        return;
    }
    // Asked again because the drawn state can be out of date: nothing refreshes a hidden button,
    // and a tap must act on what the slot offers now.
    _state = _slots->GetState(_slotBoosterId);
    switch (_state.Type) {
        case EState::FREE:
            Claim(app::ECostType::FREE, 0);
            break;
        case EState::PRICE:
            TryBuy();
            break;
        case EState::ADS_AND_SKIPITS:
            // Only passes the tap on to the button of the reward widget. The booster is claimed
            // later, when RewardRequested arrives, so nothing has been granted yet when this
            // returns.
            if (platform::Button* plain = _adsAndSkipitsPlainButton.Get()) {
                plain->Click();
            }
            break;
        case EState::INVENTORY:
            // Nothing is spent or added here; the booster is already held, and the listener
            // decides whether it opens now. The id can be the onboarding booster's although the
            // slot sells the blue one.
            OpenStoredRequested.Invoke(_state.BoosterId);
            break;
        case EState::EXTRA_ITEM_UNAVAILABLE:
            ShowUnavailableTooltip();
            break;
        default:
            throw std::out_of_range("UIBoosterSlotActionButton->ExecuteCurrentAction: unknown slot state " +
                                    std::to_string(static_cast<int>(_state.Type)));
    }
}

// Shared by the free tap, which passes FREE and cost 0, and by the reward button's request. The
// booster to open is the one the claim returns, not the one in _state, as the claim may already
// have moved the group on to its next item.
void UIBoosterSlotActionButton::Claim(app::ECostType costType, int cost) {
    const project::Rewards::RewardEntityData reward =
        _extraItems->Claim(BoosterStoreSlotStateService::ExtraItemsGroupId(), costType, cost, _placement);
    OpenStoredRequested.Invoke(reward.RewardId);
}

void UIBoosterSlotActionButton::TryBuy() {
    // The booster's arrival refreshes the slot, so what is bought is kept apart from _state.
    const BoosterStoreSlotStateService::State bought = _state;
    Quenby::Currencies::Currency* hard = _currencies->GetCurrency(HardCurrencyId);
    // A missing currency is treated like too few gems: both send the player to the currency button
    // service and leave the balance and the inventory alone. With a price of 100, a balance of 99
    // ends here.
    if (hard == nullptr || !hard->IsEnough(bought.Price)) {
        _currencyButtons->RaiseClicked(HardCurrencyId, _preferMinistore);
        return;
    }
    // The booster is added only after the gems are really taken; a refused spend ends the purchase
    // with nothing given.
    if (!hard->Spend(bought.Price)) {
        return;
    }
    // Both writes are only in the store's memory until this one commit, so a crash keeps either
    // the gems or the booster.
    _inventory->Add(bought.BoosterId, 1);
    _store->Save();
    _analytics->TrackBoosterPurchase(_groupConfig->GroupId(), bought.ItemId, bought.BoosterId,
                                     app::ECostType::HARD, bought.Price, _placement);
    // Raised after the commit and the analytics, so a listener that refuses to open the booster
    // leaves a finished purchase, with the booster still held.
    OpenStoredRequested.Invoke(bought.BoosterId);
}

void UIBoosterSlotActionButton::ShowUnavailableTooltip() {
    if (Dravik::Tooltips::UITooltipParams* params = _unavailableTooltipParams.Get();
        params != nullptr && _tooltips != nullptr) {
        _tooltips->ShowTooltip(params->Params());
    }
}

}  // namespace brevok::Boosters
