/*
 * Connects the inventory's own interfaces to the ads, menu and popup services through thin
 * adapters. Calls go from the inventory through an adapter to the service; for ads, events also
 * travel back the other way. The adapters keep references and subscription ids but no copy of any
 * service's state, so each answer is the service's current one. The install function binds the
 * four adapters, the inventory itself and the template that fragment rewards are shown with.
 */
#include "composition/skins/InventoryBindings.h"

#include <memory>

#include "economy/rewards/ui/UIRewardFactory.h"
#include "menu/bottom_menu/BottomMenuTabsController.h"
#include "menu/rewards/SkipitProvider.h"
#include "menu/shell/PopupDISpawnService.h"
#include "monetization/ads/rewards/AdsRewardsService.h"
#include "platform/di/Container.h"
#include "skins/inventory/IInventoryBottomMenu.h"
#include "skins/inventory/IInventoryPopupSpawnService.h"
#include "skins/inventory/InventoryInstaller.h"
#include "skins/inventory/ads/InventoryAdsSeams.h"

namespace project {
namespace {

namespace Inventory = brevok::Inventory;

// Relays the ads service to the inventory: questions are forwarded as they come, and three of the
// service's events are raised again as this object's own. Inventory code can therefore subscribe
// here without including the ads module.
class InventoryRewardedAds final : public Inventory::IInventoryRewardedAds,
                                   public platform::di::IInitializable,
                                   public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<Inventory::IInventoryRewardedAds>;
    using Inject = platform::di::Inject<brevok::Modules::Ads::AdsRewardsService&>;
    explicit InventoryRewardedAds(brevok::Modules::Ads::AdsRewardsService& ads) : _ads(ads) {}

    void Initialize() override {
        // Each callback captures this, and its id is kept so that Dispose can remove exactly that
        // one. The availability flag is passed on as received, not read again from the service.
        _changed = _ads.AvailabilityChanged.Subscribe(
            [this](bool available) { AvailabilityChanged.Invoke(available); });
        _loaded = _ads.Loaded.Subscribe([this] { Loaded.Invoke(); });
        _finished = _ads.Finished.Subscribe([this] { Finished.Invoke(); });
    }
    void Dispose() override {
        _ads.AvailabilityChanged.Unsubscribe(_changed);
        _ads.Loaded.Unsubscribe(_loaded);
        _ads.Finished.Unsubscribe(_finished);
        // Clearing the ids after unsubscribing keeps stale ones from being used for a later
        // removal.
        _changed = _loaded = _finished = 0;
    }
    // Nothing is cached, so a listener that asks during AvailabilityChanged gets the service's own
    // answer at that moment.
    [[nodiscard]] bool IsEnabled() const override { return _ads.IsEnabled(); }
    [[nodiscard]] bool IsAvailable() const override { return _ads.IsAvailable(); }

private:
    brevok::Modules::Ads::AdsRewardsService& _ads;
    platform::SubscriptionId _changed = 0;
    platform::SubscriptionId _loaded = 0;
    platform::SubscriptionId _finished = 0;
};

// Offers the inventory only the question whether a skipit can be spent; the spending itself does
// not pass through this adapter.
class InventorySkipits final : public Inventory::IInventorySkipits {
public:
    using Interfaces = platform::di::Interfaces<Inventory::IInventorySkipits>;
    using Inject = platform::di::Inject<brevok::Menu::SkipitProvider&>;
    explicit InventorySkipits(brevok::Menu::SkipitProvider& skipits) : _skipits(skipits) {}
    [[nodiscard]] bool CanSpend() const override { return _skipits.CanSpend(); }

private:
    brevok::Menu::SkipitProvider& _skipits;
};

// The inventory's popups open through the menu's spawner, injected from the main scene's container.
class InventoryPopupSpawnService final : public Inventory::IInventoryPopupSpawnService {
public:
    using Interfaces = platform::di::Interfaces<Inventory::IInventoryPopupSpawnService>;
    using Inject = platform::di::Inject<brevok::Menu::IGamePopupDiSpawnService&>;
    explicit InventoryPopupSpawnService(brevok::Menu::IGamePopupDiSpawnService& popups) : _popups(popups) {}
    // The spawner's result is returned unchanged, so a null from it reaches the inventory as null.
    platform::Popup* SpawnPopup(std::string_view popupName) override { return _popups.SpawnPopup(popupName, true); }

private:
    brevok::Menu::IGamePopupDiSpawnService& _popups;
};

// The not-enough popup's store button switches the bottom menu at once.
class InventoryBottomMenu final : public Inventory::IInventoryBottomMenu {
public:
    using Interfaces = platform::di::Interfaces<Inventory::IInventoryBottomMenu>;
    using Inject = platform::di::Inject<brevok::BottomMenu::BottomMenuTabsController&>;
    explicit InventoryBottomMenu(brevok::BottomMenu::BottomMenuTabsController& tabs) : _tabs(tabs) {}
    // The choice of tab is made here, which keeps the menu's tab enum out of the inventory.
    void SwitchToStore() override { _tabs.SetCurrentTab(brevok::BottomMenu::ENavigationMenuTab::STORE, true); }

private:
    brevok::BottomMenu::BottomMenuTabsController& _tabs;
};

}  // namespace

void InstallInventory(platform::di::Container& container) {
    // These adapters are bound by interface only, since their classes are local to this file. The
    // inventory's code depends on the interfaces and never on the adapters.
    container.BindInterfacesTo<InventoryRewardedAds>().AsSingle();
    container.BindInterfacesTo<InventorySkipits>().AsSingle();
    container.BindInterfacesTo<InventoryPopupSpawnService>().AsSingle();
    container.BindInterfacesTo<InventoryBottomMenu>().AsSingle();
    Inventory::InventoryInstaller().InstallBindings(container);
    // The rewards popup shows fragment rewards with the skin's card and its fragment progress.
    container.Bind<project::Rewards::RewardCardTemplates>()
        .FromFactory([](platform::di::Container&) {
            // The factory needs nothing from the container: the card's template path is fixed
            // here, and AsSingle shares the one object among all who ask for it.
            return std::make_unique<project::Rewards::RewardCardTemplates>(
                project::Rewards::RewardCardTemplates{"ui/inventory/fragment_reward_card"});
        })
        .AsSingle();
}

}  // namespace project
