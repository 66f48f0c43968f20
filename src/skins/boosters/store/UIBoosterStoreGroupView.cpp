/*
 * Lays out the store's booster group: each store item is paired by index with a config item, and a
 * slot in an extra-item state is drawn by the shared extra view instead of its own item. Taps go
 * from the items to their action buttons, whose OpenStoredRequested comes back here and is handed
 * to the controller unless a booster is already being opened. Changes in the inventory, the slot
 * states or the extra-items group redraw the whole group through UpdateItemsState. Subscribe and
 * Unsubscribe form a pair guarded by one flag.
 */
#include "skins/boosters/store/UIBoosterStoreGroupView.h"

#include <stdexcept>

#include "economy/store/ExtraItemsService.h"
#include "economy/store/StoreGroupConfigs.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "skins/boosters/BoosterController.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/boosters/info/UIBoosterInfoPopup.h"
#include "skins/boosters/store/BoosterStoreSlotStateService.h"
#include "skins/boosters/store/UIBoosterSlotActionButton.h"
#include "skins/boosters/store/UIBoosterStoreItem.h"
#include "skins/boosters/store/UIExtraBoosterItemView.h"

namespace brevok::Boosters {

void UIBoosterStoreGroupView::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<UIBoosterStoreGroupView>(registry, "UIBoosterStoreGroupView");
    RegisterFields(registration);
    registration.Field("extraBoosterItemView", &UIBoosterStoreGroupView::_extraBoosterItemView)
        .Field("storeItems", &UIBoosterStoreGroupView::_storeItems);
}

void UIBoosterStoreGroupView::Construct(BoosterController& controller, BoosterInventoryService& inventory,
                                        BoosterStoreSlotStateService& slots,
                                        Store::BoostersStoreGroupConfig& groupConfig,
                                        Store::ExtraItemsService& extraItems,
                                        Menu::IGamePopupDiSpawnService& popups) {
    _controller = &controller;
    _inventory = &inventory;
    _slots = &slots;
    _groupConfig = &groupConfig;
    _extraItems = &extraItems;
    _popups = &popups;
}

// Does nothing when SetupBeforeShow has already subscribed.
void UIBoosterStoreGroupView::Start() {
    Subscribe();
}

void UIBoosterStoreGroupView::OnDestroy() {
    // The handlers go first, so nothing raised while the buttons are being hidden can redraw the
    // group.
    Unsubscribe();
    SetupBeforeHide();
}

void UIBoosterStoreGroupView::Subscribe() {
    // Both Start and SetupBeforeShow come here, in either order, and the flag lets only the first
    // one subscribe. Without it a single tap would run its action twice. Null slots mean Construct
    // has not run yet.
    if (_subscribed || _slots == nullptr) {
        return;
    }
    _subscribed = true;
    auto listenTo = [this](UIBoosterSlotActionButton* action) {
        if (action != nullptr) {
            // Each id is kept with a Ref to its own button, as an id is only of use to the event
            // that gave it and the button may be destroyed before this view.
            _openRequests.emplace_back(platform::Ref<UIBoosterSlotActionButton>(action),
                                       action->OpenStoredRequested.Subscribe(
                                           [this](const std::string& id) { OnOpenStoredRequested(id); }));
        }
    };
    for (const platform::Ref<UIBoosterStoreItem>& ref : _storeItems) {
        UIBoosterStoreItem* item = ref.Get();
        if (item == nullptr) {
            continue;
        }
        ItemSubscriptions taps{ref};
        // The action button is fetched at the time of the tap, not when subscribing. An item
        // without one passes null, which OnItemClicked ignores.
        taps.clicked = item->ButtonClicked.Subscribe(
            [this, item](Store::UIStoreItem&) { OnItemClicked(item->ActionButton()); });
        taps.infoClicked = item->InfoButtonClicked.Subscribe([this](const std::string& id) { ShowInfo(id); });
        _itemTaps.push_back(taps);
        listenTo(item->ActionButton());
    }
    // The extra view adds only its open requests; no tap handler is attached to it here.
    if (UIExtraBoosterItemView* extra = _extraBoosterItemView.Get()) {
        listenTo(extra->ActionButton());
    }
    _amountChanged =
        _inventory->AmountChanged.Subscribe([this](const std::string&, int) { UpdateItemsState(); });
    _stateChanged = _slots->StateChanged.Subscribe([this] { UpdateItemsState(); });
    _groupStateChanged = _extraItems->GroupStateChanged.Subscribe([this](const std::string& groupId) {
        // Only the group behind the free and ad boosters changes what these slots offer.
        if (groupId == BoosterStoreSlotStateService::ExtraItemsGroupId()) {
            UpdateItemsState();
        }
    });
}

void UIBoosterStoreGroupView::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    for (const ItemSubscriptions& taps : _itemTaps) {
        // An item destroyed earlier took its events with it, so there is nothing left to remove
        // from it.
        if (UIBoosterStoreItem* item = taps.item.Get()) {
            item->ButtonClicked.Unsubscribe(taps.clicked);
            item->InfoButtonClicked.Unsubscribe(taps.infoClicked);
        }
    }
    _itemTaps.clear();
    for (const auto& [ref, subscription] : _openRequests) {
        if (UIBoosterSlotActionButton* action = ref.Get()) {
            action->OpenStoredRequested.Unsubscribe(subscription);
        }
    }
    _openRequests.clear();
    _inventory->AmountChanged.Unsubscribe(_amountChanged);
    _slots->StateChanged.Unsubscribe(_stateChanged);
    _extraItems->GroupStateChanged.Unsubscribe(_groupStateChanged);
}

void UIBoosterStoreGroupView::SetupBeforeShow(const std::string& placement, bool isMiniStore) {
    // The base receives the placement and the ministore flag first, because UpdateItemsState hands
    // Placement() and IsMinistore() on to the buttons.
    BaseUIStoreGroupView::SetupBeforeShow(placement, isMiniStore);
    const bool active = IsActive();
    // An inactive group is switched off and neither subscribes nor updates here.
    GetGameObject().SetActive(active);
    if (active) {
        // A group shown before its first frame listens from now on.
        Subscribe();
        UpdateItemsState();
    }
}

void UIBoosterStoreGroupView::SetupBeforeHide() {
    // Hidden buttons stop refreshing on events, so a closed store does no drawing through them;
    // they keep their subscriptions for the next show.
    for (const platform::Ref<UIBoosterStoreItem>& ref : _storeItems) {
        if (UIBoosterStoreItem* item = ref.Get(); item != nullptr && item->ActionButton() != nullptr) {
            item->ActionButton()->Hide();
        }
    }
    if (UIExtraBoosterItemView* extra = _extraBoosterItemView.Get();
        extra != nullptr && extra->ActionButton() != nullptr) {
        extra->ActionButton()->Hide();
    }
    BaseUIStoreGroupView::SetupBeforeHide();
}

bool UIBoosterStoreGroupView::HasBadge(const Store::StoreBadgesService& badges) const {
    // Any one of three reasons is enough: a held booster, the extra-items badge, or whatever the
    // base reports. The null check lets this be asked before Construct.
    return (_inventory != nullptr && _inventory->HasAny()) ||
           badges.IsExtraItemBadgeVisible(std::string(BoosterStoreSlotStateService::ExtraItemsGroupId())) ||
           BaseUIStoreGroupView::HasBadge(badges);
}

void UIBoosterStoreGroupView::UpdateItemsState() {
    if (_slots == nullptr) {
        return;
    }
    // The extra view starts hidden on each pass and comes back only if a slot needs it, so it
    // cannot stay on screen after the blue slot has moved on to a held booster.
    UIExtraBoosterItemView* extra = _extraBoosterItemView.Get();
    if (extra != nullptr) {
        extra->Hide();
        if (extra->ActionButton() != nullptr) {
            extra->ActionButton()->Hide();
        }
    }
    const std::vector<Store::StoreBoosterItemData>& items = _groupConfig->Items();
    for (std::size_t i = 0; i < _storeItems.size(); ++i) {
        UIBoosterStoreItem* item = _storeItems[i].Get();
        if (item == nullptr) {
            continue;
        }
        // Items and configs are matched by position, so the config needs an entry for each index
        // that holds a live item. With 3 items and 2 configs, index 2 throws after the first two
        // slots are drawn; an unset item is skipped before this check.
        if (i >= items.size()) {
            throw std::out_of_range("UIBoosterStoreGroupView->UpdateItemsState: store item " +
                                    std::to_string(i) + " has no config item");
        }
        const Store::StoreBoosterItemData& config = items[i];
        const BoosterStoreSlotStateService::State state = _slots->GetState(config.BoosterId);
        UIBoosterSlotActionButton* action = item->ActionButton();
        if (action != nullptr) {
            // The item's own button is set up even when the extra view takes over, so it always
            // acts for the right slot once it is shown again.
            action->Setup(config.BoosterId, Placement(), IsMinistore());
        }
        UIBoosterSlotActionButton* shown = nullptr;
        // One extra view is enough, since only the blue slot can be in these states. Without an
        // extra view in the template, the slot falls to the other branch and its normal item shows
        // the state.
        if (BoosterStoreSlotStateService::IsExtraItemState(state.Type) && extra != nullptr) {
            item->GetGameObject().SetActive(false);
            if (action != nullptr) {
                action->Hide();
            }
            extra->Show();
            // The view shows the booster the state names, while its button below is set up with
            // the slot's config id. The button looks the state up by that id, and the extra's
            // reward id need not belong to any store item.
            extra->Setup(state.BoosterId, state.Type);
            shown = extra->ActionButton();
            if (shown != nullptr) {
                shown->Setup(config.BoosterId, Placement(), IsMinistore());
            }
        } else {
            item->GetGameObject().SetActive(true);
            // Both ids are passed because they can differ: the blue slot may show the onboarding
            // booster while still selling the blue one. The price is 0 when the slot holds
            // boosters.
            item->Setup(state.BoosterId, config.BoosterId, state.Price);
            shown = action;
        }
        if (shown != nullptr) {
            // Comes after Setup, because Show refreshes at once and needs the slot's id to ask for
            // the state.
            shown->Show();
        }
    }
    UpdateItemsAvailableState();
}

void UIBoosterStoreGroupView::UpdateItemsAvailableState() {
    for (const platform::Ref<UIBoosterStoreItem>& ref : _storeItems) {
        if (UIBoosterStoreItem* item = ref.Get()) {
            item->SetLockedState(true);
        }
    }
}

void UIBoosterStoreGroupView::OnItemClicked(UIBoosterSlotActionButton* action) {
    // A booster bought now could not open while another one does: the tap takes nothing.
    if (action == nullptr || _controller->IsOpening()) {
        return;
    }
    action->ExecuteCurrentAction();
}

void UIBoosterStoreGroupView::OnOpenStoredRequested(const std::string& boosterId) {
    // Checked again although taps are already refused during an opening: a reward claimed through
    // an ad can arrive later, when another booster has begun to open. The booster was granted
    // before this request, so returning loses nothing.
    if (_controller->IsOpening()) {
        platform::Log::Warning("UIBoosterStoreGroupView", "OnOpenStoredRequested",
                               "a booster is already being opened; '" + boosterId + "' stays held");
        return;
    }
    static_cast<void>(_controller->OpenStored(boosterId));
}

void UIBoosterStoreGroupView::ShowInfo(const std::string& boosterId) {
    // When no popup is spawned, the info tap simply has no effect.
    if (UIBoosterInfoPopup* popup = _popups->SpawnPopup<UIBoosterInfoPopup>(InfoPopupName, true)) {
        popup->Show(boosterId);
    }
}

}  // namespace brevok::Boosters
