/*
 * Runs the inventory screen by connecting tabs, cards, previews and services. Awake makes the
 * subscriptions that last as long as the component, while those to the services exist only between
 * the start of showing and the start of hiding. A tab change refills the grid and informs the
 * previewers; a card tap goes through the view group to an upgrade, an unlock, a selection or an
 * info popup. Results come back as service events, which refresh the cards first and the previews
 * after them.
 */
#include "skins/inventory/ui/UIInventoryView.h"

#include "economy/currencies/Currency.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Popup.h"
#include "platform/ui/View.h"
#include "services/audio/AudioWrapper.h"
#include "skins/inventory/IInventoryPopupSpawnService.h"
#include "skins/inventory/IInventoryPopupsController.h"
#include "skins/inventory/InventoryItemUnlockController.h"
#include "skins/inventory/InventoryItemUpgradeController.h"
#include "skins/inventory/InventoryItemsController.h"
#include "skins/inventory/InventorySeenStateController.h"
#include "skins/inventory/ads/InventoryAdsAccessService.h"
#include "skins/inventory/ads/InventoryAdsSeams.h"
#include "skins/inventory/previews/UIInventoryItemPreviewController.h"
#include "skins/inventory/previews/UIPreviewerWidget.h"
#include "skins/inventory/ui/UIGridInventoryItemsView.h"
#include "skins/inventory/ui/UIInventoryColorPanelController.h"
#include "skins/inventory/ui/UIInventoryColorPanelPopup.h"
#include "skins/inventory/ui/UIInventoryItem.h"
#include "skins/inventory/ui/UIInventoryItemStatusWidget.h"
#include "skins/inventory/ui/UIInventoryTabView.h"
#include "skins/inventory/ui/UIInventoryTabsView.h"
#include "skins/inventory/ui/UINotificatorInventoryItemWidget.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::Inventory {

void UIInventoryView::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    // The strings are the keys templates use for these fields, so renaming one breaks the
    // templates that set it.
    injectors.Register<UIInventoryView>(registry, "UIInventoryView")
        .Field("view", &UIInventoryView::_view)
        .Field("tabsView", &UIInventoryView::_tabsView)
        .Field("gridView", &UIInventoryView::_gridView)
        .Field("itemPreviewers", &UIInventoryView::_itemPreviewers)
        .Field("previewers", &UIInventoryView::_previewers)
        .Field("colorPanelController", &UIInventoryView::_colorPanelController);
}

// Only addresses are kept, so the services have to outlive this component.
void UIInventoryView::Construct(IInventoryRewardedAds& adsRewardsService, InventoryAdsAccessService& adsAccessService,
                                InventorySeenStateController& inventorySeenStateController,
                                InventoryItemUpgradeController& itemUpgradeController,
                                InventoryItemUnlockController& itemUnlockController,
                                InventoryItemsController& itemsController,
                                IInventoryPopupsController& inventoryPopupsController,
                                IInventoryPopupSpawnService& popupSpawnService,
                                Quenby::SkinSystem::SkinSystem& skinSystem, platform::TweenManager& tweens) {
    _adsRewardsService = &adsRewardsService;
    _adsAccessService = &adsAccessService;
    _inventorySeenStateController = &inventorySeenStateController;
    _itemUpgradeController = &itemUpgradeController;
    _itemUnlockController = &itemUnlockController;
    _itemsController = &itemsController;
    _inventoryPopupsController = &inventoryPopupsController;
    _popupSpawnService = &popupSpawnService;
    _skinSystem = &skinSystem;
    _tweens = &tweens;
}

void UIInventoryView::Awake() {
    if (_view.Get() == nullptr) {
        _view = platform::Ref<platform::View>(GetGameObject().GetComponent<platform::View>());
    }
    if (platform::View* view = _view.Get()) {
        _subscriptions.Add(view->ShowStarted, [this] { OnShowStarted(); });
        _subscriptions.Add(view->HideStarted, [this] { OnHideStarted(); });
    }
    // The screen listens to the group rather than to single views, so cards of a view added later,
    // such as the colour popup's, reach the same handlers.
    _subscriptions.Add(_itemsViewGroup.ItemClicked, [this](BaseUIInventoryItem& card) { OnItemClicked(card); });
    _subscriptions.Add(_itemsViewGroup.ItemUpgradeClicked,
                       [this](BaseUIInventoryItem& card) { OnItemUpgradeClicked(card); });
    _subscriptions.Add(_itemsViewGroup.ItemRewardRequested,
                       [this](BaseUIInventoryItem& card, app::ECostType type, std::int32_t cost) {
                           OnItemRewardRequested(card, type, cost);
                       });
    _subscriptions.Add(_itemsViewGroup.ItemUnlockRequested,
                       [this](BaseUIInventoryItem& card, app::ECostType type, std::int32_t cost) {
                           OnItemUnlockRequested(card, type, cost);
                       });
    // The grid reference may be empty; the group ignores a null view.
    _itemsViewGroup.Add(_gridView.Get());
    if (UIInventoryTabsView* tabs = _tabsView.Get()) {
        // Both handlers are in place before Init lets clicks through and before the first showing
        // selects a tab, because that first CurrentTabChanged is what fills the grid.
        _subscriptions.Add(tabs->CurrentTabChanged, [this](UIInventoryTabView& tab) { OnCurrentTabChanged(tab); });
        _subscriptions.Add(tabs->TabClicked, [this](UIInventoryTabView& tab) { OnTabClicked(tab); });
        tabs->Init();
    }
    if (UIInventoryColorPanelController* colorPanel = _colorPanelController.Get()) {
        _subscriptions.Add(colorPanel->Clicked, [this] { OnColorPanelClicked(); });
    }
    _awake = true;
}

void UIInventoryView::OnDestroy() {
    // The popup goes first, while the group still holds its view and the view can still be
    // unsubscribed.
    DropColorPanelPopup();
    if (UIInventoryTabsView* tabs = _tabsView.Get()) {
        tabs->Deinit();
    }
    _subscriptions.Clear();
    _itemsViewGroup.Clear();
    UnsubscribeServices();
    if (_tweens != nullptr) {
        // The tag is this component's address, the same one OnItemChanged puts on its sequence, so
        // tweens tagged by others are left alone.
        _tweens->Kill(platform::TweenTag(this), true);
    }
}

void UIInventoryView::OnShowStarted() {
    // Construct sets all the service pointers together, so this one check stands for the whole set
    // that SubscribeServices dereferences.
    if (_itemsController == nullptr) {
        return;
    }
    SubscribeServices();
    if (UIInventoryTabsView* tabs = _tabsView.Get()) {
        // Forced, because the first tab may still be current from the previous showing; without it
        // SetCurrentTab would return early and the cards would not be rebuilt.
        tabs->SetCurrentTab(true);
    }
    if (UIGridInventoryItemsView* grid = _gridView.Get()) {
        grid->ResetScrollPosition();
    }
}

void UIInventoryView::OnHideStarted() {
    // The popup is only asked to hide here; its view leaves the group when its HideStarted reaches
    // OnColorPanelPopupHideStarted.
    if (UIInventoryColorPanelPopup* popup = _colorPanelPopup.Get()) {
        popup->Hide();
    }
    UnsubscribeServices();
    if (_tweens != nullptr) {
        _tweens->Kill(platform::TweenTag(this), true);
    }
}

void UIInventoryView::SubscribeServices() {
    // Makes a repeated show replace the subscriptions instead of doubling them, which would
    // refresh everything twice for each event.
    UnsubscribeServices();
    _serviceSubscriptions.Add(_adsRewardsService->Loaded, [this] { UpdateItemsSkinData(); });
    _serviceSubscriptions.Add(_adsRewardsService->Finished, [this] { UpdateItemsSkinData(); });
    _serviceSubscriptions.Add(_adsAccessService->AvailabilityChanged, [this] { UpdateItemsSkinData(); });
    _serviceSubscriptions.Add(_itemUpgradeController->UpgradeCompleted,
                              [this](const Skins::BrevokSkin& skin, bool success) { OnItemChanged(skin, success); });
    _serviceSubscriptions.Add(_itemUnlockController->Unlocked,
                              [this](const Skins::BrevokSkin& skin, bool success) { OnItemChanged(skin, success); });
    _serviceSubscriptions.Add(_skinSystem->SkinSelected,
                              [this](Quenby::SkinSystem::Skin& skin) { OnSkinSelected(skin); });
    // The currency is remembered so that UnsubscribeServices detaches from this very object, even
    // if the controller names another one later. With no currency, balance changes do not refresh
    // the cards.
    _upgradeCurrency = _itemUpgradeController->UpgradeCurrency();
    if (_upgradeCurrency != nullptr) {
        _currencyChanged =
            _upgradeCurrency->Changed.Subscribe([this](Quenby::Currencies::Currency&, double) { UpdateItemsSkinData(); });
    }
}

void UIInventoryView::UnsubscribeServices() {
    _serviceSubscriptions.Clear();
    if (_upgradeCurrency != nullptr) {
        _upgradeCurrency->Changed.Unsubscribe(_currencyChanged);
    }
    // Forgetting the currency lets this run twice in a row, as when the screen is hidden and then
    // destroyed: the second call finds nothing to detach.
    _upgradeCurrency = nullptr;
    _currencyChanged = 0;
}

void UIInventoryView::UpdateItemsSkinData() {
    _itemsViewGroup.UpdateItemsSkinData();
    UpdatePreviews();
}

void UIInventoryView::UpdatePreviews() {
    for (const platform::Ref<UIInventoryItemPreviewController>& ref : _itemPreviewers) {
        if (UIInventoryItemPreviewController* previewer = ref.Get()) {
            previewer->UpdateContent();
        }
    }
    if (_skinSystem == nullptr) {
        return;
    }
    // The list is a member reused by each call, so it is emptied before the query.
    _currentSkins.clear();
    _skinSystem->GetCurrent(_currentSkins);
    for (Quenby::SkinSystem::Skin* skin : _currentSkins) {
        // Each widget is offered every current skin, with no matching done here: 3 skins and 2
        // widgets make 6 calls, and the last skin is offered last.
        for (const platform::Ref<UIPreviewerWidget>& ref : _previewers) {
            if (UIPreviewerWidget* previewer = ref.Get(); previewer != nullptr && skin != nullptr) {
                previewer->UpdateContent(*skin);
            }
        }
    }
}

void UIInventoryView::OnCurrentTabChanged(UIInventoryTabView& tab) {
    if (UIGridInventoryItemsView* grid = _gridView.Get()) {
        // The previous tab's cards leave before the new ones are shown, and the scroll is reset at
        // the end, once both the cards and the cell geometry belong to the new tab.
        grid->HideItems();
        grid->ShowItems(tab.Filter(), tab.UIInventoryItemTemplate());
        ApplyGridGeometry(tab);
        grid->ResetScrollPosition();
    }
    for (const platform::Ref<UIInventoryItemPreviewController>& ref : _itemPreviewers) {
        if (UIInventoryItemPreviewController* previewer = ref.Get()) {
            previewer->OnTabChanged(tab.Filter());
        }
    }
    for (const platform::Ref<UIPreviewerWidget>& ref : _previewers) {
        if (UIPreviewerWidget* previewer = ref.Get()) {
            previewer->OnTabChanged(tab.Filter());
        }
    }
}

void UIInventoryView::OnTabClicked(UIInventoryTabView& tab) {
    if (UIInventoryTabsView* tabs = _tabsView.Get()) {
        // Not forced, so pressing the current tab neither rebuilds the cards nor moves the scroll;
        // only the cell size and spacing are applied again below.
        tabs->SetCurrentTab(tab, false);
    }
    ApplyGridGeometry(tab);
}

void UIInventoryView::ApplyGridGeometry(UIInventoryTabView& tab) {
    if (UIGridInventoryItemsView* grid = _gridView.Get()) {
        grid->SetCellSize(tab.CellSize());
        grid->SetSpacing(tab.Spacing());
    }
}

void UIInventoryView::OnItemClicked(BaseUIInventoryItem& card) {
    const auto* item = dynamic_cast<UIInventoryItem*>(&card);
    // A card with silent select is equipped by the tap itself. Any other card, including one that
    // is not a UIInventoryItem, goes on to the info popup.
    if (item != nullptr && item->SilentSelect()) {
        SelectItem(card);
        return;
    }
    MarkSeen(card);
    UpdateItemsSkinData();
    // The skin is read after the refresh, so the popup is given what the card holds now, and a
    // card without a skin opens none.
    if (const Skins::BrevokSkin* skin = card.SkinData().Skin) {
        _inventoryPopupsController->ShowSkinInfoPopup(*skin);
    }
}

void UIInventoryView::SelectItem(BaseUIInventoryItem& card) {
    MarkSeen(card);
    // True is passed when the player picks the card; OnSkinSelected passes false, because there
    // the skin system has already made the selection.
    _itemsController->SetSelectedItem(card, true);
    UpdateItemsSkinData();
}

void UIInventoryView::MarkSeen(BaseUIInventoryItem& card) {
    if (auto* item = dynamic_cast<UIInventoryItem*>(&card)) {
        if (UINotificatorInventoryItemWidget* badge = item->NotificatorWidget()) {
            badge->Hide();
        }
    }
    const SkinData& data = card.SkinData();
    // The badge above is hidden for any card, but the seen state is stored only for an unlocked
    // skin, so tapping a locked card does not record its skin as seen.
    if (data.IsUnlocked && data.Skin != nullptr) {
        _inventorySeenStateController->SetSkinSeen(*data.Skin, true);
    }
}

void UIInventoryView::OnItemUpgradeClicked(BaseUIInventoryItem& card) {
    // On success nothing is refreshed here, since UpgradeCompleted leads to OnItemChanged; a
    // refused upgrade offers the mini shop instead.
    if (!_itemUpgradeController->TryUpgradeItemWithSpend(card.SkinData())) {
        _inventoryPopupsController->TryShowMiniShopForUpgrade(card.SkinData());
    }
}

void UIInventoryView::OnItemRewardRequested(BaseUIInventoryItem& card, app::ECostType costType, std::int32_t cost) {
    // Unlike a plain upgrade tap, this passes on the cost type and amount the card asked for and
    // has no shop fallback.
    _itemUpgradeController->UpgradeItemWithSpendFragments(card.SkinData(), costType, cost);
}

void UIInventoryView::OnItemUnlockRequested(BaseUIInventoryItem& card, app::ECostType costType, std::int32_t cost) {
    // Unlocking may refresh the grid and hand the card another skin: keep the skin, find its card again.
    const Skins::BrevokSkin* skin = card.SkinData().Skin;
    _itemUnlockController->UnlockItem(card.SkinData(), costType, cost);
    BaseUIInventoryItem* unlocked = nullptr;
    // The search has to follow the unlock, and it may fail when the skin is no longer on a card;
    // then nothing is selected.
    if (skin != nullptr && _itemsViewGroup.TryGetItemBySkin(*skin, unlocked)) {
        // The fresh data must be set before SelectItem: MarkSeen reads IsUnlocked from the card,
        // and with the old locked data the skin would not be stored as seen.
        unlocked->SetSkinData(_itemsController->UpdateSkinDataFor(*unlocked));
        SelectItem(*unlocked);
    }
}

void UIInventoryView::OnItemChanged(const Skins::BrevokSkin& skin, bool success) {
    BaseUIInventoryItem* card = nullptr;
    // A failed change, or a skin with no card in any held view, gets a plain refresh without
    // animation or sound.
    if (!success || !_itemsViewGroup.TryGetItemBySkin(skin, card)) {
        UpdateItemsSkinData();
        return;
    }
    platform::Sequence sequence = _tweens->NewSequence();
    // The tag lets hiding or destroying the screen kill the animation while it is still running.
    sequence.SetId(platform::TweenTag(this));
    if (auto* item = dynamic_cast<UIInventoryItem*>(card)) {
        if (UIInventoryItemStatusWidget* status = item->StatusWidget()) {
            status->PlayItemAnimation(sequence);
        }
    }
    UpdateItemsSkinData();
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(UpgradeSound);
}

void UIInventoryView::OnSkinSelected(Quenby::SkinSystem::Skin& skin) {
    // A selected skin of another type is ignored altogether, and the previews are not refreshed
    // for it either.
    const auto* gameSkin = dynamic_cast<const Skins::BrevokSkin*>(&skin);
    if (gameSkin == nullptr) {
        return;
    }
    BaseUIInventoryItem* card = nullptr;
    if (_itemsViewGroup.TryGetItemBySkin(*gameSkin, card)) {
        _itemsController->SetSelectedItem(*card, false);
        UpdateItemsSkinData();
        return;
    }
    // The skin has no card in the held views, for example because another tab is open, so only the
    // previews need to follow.
    UpdatePreviews();
}

void UIInventoryView::OnColorPanelClicked() {
    // One popup at a time: the reference stays set until the popup starts to hide, so further taps
    // before that do nothing.
    if (_colorPanelPopup.Get() != nullptr || _popupSpawnService == nullptr) {
        return;
    }
    platform::Popup* spawned = _popupSpawnService->SpawnPopup(UIInventoryColorPanelPopup::POPUP_NAME);
    auto* popup = spawned != nullptr ? spawned->GetGameObject().GetComponent<UIInventoryColorPanelPopup>() : nullptr;
    if (popup == nullptr) {
        return;
    }
    DropColorPanelPopup();
    _colorPanelPopup = platform::Ref<UIInventoryColorPanelPopup>(*popup);
    // The hide handler and the card relay are both set up before Show, so neither an early hide
    // nor an early tap is missed.
    _colorPanelPopupHideStarted = popup->HideStarted.Subscribe([this] { OnColorPanelPopupHideStarted(); });
    _itemsViewGroup.Add(popup->ItemsView());
    if (UIInventoryColorPanelController* colorPanel = _colorPanelController.Get()) {
        colorPanel->Hide();
    }
    popup->Show();
}

void UIInventoryView::OnColorPanelPopupHideStarted() {
    if (UIInventoryColorPanelController* colorPanel = _colorPanelController.Get()) {
        // The colour panel and its popup take turns: the panel was hidden when the popup opened
        // and returns as the popup starts to hide.
        colorPanel->Show();
    }
    // Dropping the popup at the start of hiding means taps on its cards while it closes are no
    // longer relayed. This runs inside HideStarted and removes its own handler, so the event has
    // to tolerate that.
    DropColorPanelPopup();
}

void UIInventoryView::DropColorPanelPopup() {
    // Without a live popup there is nothing to detach, and only the reference and the id are
    // reset, so this may be called at any time.
    if (UIInventoryColorPanelPopup* popup = _colorPanelPopup.Get()) {
        popup->HideStarted.Unsubscribe(_colorPanelPopupHideStarted);
        _itemsViewGroup.Remove(popup->ItemsView());
    }
    _colorPanelPopup.Reset();
    _colorPanelPopupHideStarted = 0;
}

}  // namespace brevok::Inventory
