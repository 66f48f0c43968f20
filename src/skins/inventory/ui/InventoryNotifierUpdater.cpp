/*
 * Recomputes a menu element's badges from scratch whenever something they depend on changes.
 * Construct supplies the services and Start builds the skin filter; whichever comes second
 * subscribes, and subscribing runs the first update. Each update clears both badges, tests for
 * unseen skins and tabs, and looks for upgrades just when nothing is new. The two skin scans share
 * one buffer, so they must not run at the same time or inside each other.
 */
#include "skins/inventory/ui/InventoryNotifierUpdater.h"

#include <algorithm>

#include "app/extensions/TransformExtensions.h"
#include "economy/currencies/Currency.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "skins/inventory/InventoryBoosterEvents.h"
#include "skins/inventory/InventoryConfig.h"
#include "skins/inventory/InventoryItemUpgradeAvailabilityService.h"
#include "skins/inventory/InventoryItemUpgradeController.h"
#include "skins/inventory/InventorySeenStateController.h"
#include "skins/inventory/ads/InventoryAdsAccessService.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/SkinsFilterService.h"

namespace brevok::Inventory {

// The field registration lives in the class because it takes pointers to private members, which
// outside code can't name.
void InventoryNotifierUpdater::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    auto registration = injectors.Register<InventoryNotifierUpdater>(registry, "InventoryNotifierUpdater");
    registration.Field("useSkinFilter", &InventoryNotifierUpdater::_useSkinFilter)
        .Field("operator", &InventoryNotifierUpdater::_operator)
        .Field("useTabFilter", &InventoryNotifierUpdater::_useTabFilter)
        .Field("useUpgradeNotifier", &InventoryNotifierUpdater::_useUpgradeNotifier)
        .Field("excludeGroup", &InventoryNotifierUpdater::_excludeGroup)
        .Field("tabIds", &InventoryNotifierUpdater::_tabIds)
        .Field("newNotifiers", &InventoryNotifierUpdater::_newNotifiers)
        .Field("upgradeNotifiers", &InventoryNotifierUpdater::_upgradeNotifiers);
    // Adds the fields of the SkinFilterFields base, which Start later turns into the filter.
    AddSkinFilterFields(registration);
}

void InventoryNotifierUpdater::Construct(InventorySeenStateController& inventorySeenStateController,
                                         Skins::SkinsFilterService& skinsFilterService,
                                         InventoryItemUpgradeController& inventoryItemUpgradeController,
                                         InventoryItemUpgradeAvailabilityService& upgradeAvailabilityService,
                                         InventoryBoosterEvents& boosterController,
                                         InventoryConfig& inventoryConfig,
                                         InventoryAdsAccessService& adsAccessService,
                                         Skins::FragmentsController& fragmentsController) {
    // A repeated injection must first drop the callbacks held on the previous services, or they
    // would go on firing next to the new ones.
    Unsubscribe();
    _inventorySeenStateController = &inventorySeenStateController;
    _skinsFilterService = &skinsFilterService;
    _inventoryItemUpgradeController = &inventoryItemUpgradeController;
    _upgradeAvailabilityService = &upgradeAvailabilityService;
    _boosterController = &boosterController;
    _inventoryConfig = &inventoryConfig;
    _adsAccessService = &adsAccessService;
    _fragmentsController = &fragmentsController;
    // Before Start the filter isn't built yet, so the services are just stored and Start
    // subscribes. After Start nothing else would do it, so it happens here.
    if (_started) {
        Subscribe();
    }
}

void InventoryNotifierUpdater::Start() {
    _started = true;
    // Built once, and before Subscribe, because subscribing updates the badges at once and that
    // update already scans with this filter.
    _filter = BuildFilter(GetGameObject().Path());
    // Testing one pointer is enough, as Construct sets all eight services together.
    if (_inventorySeenStateController != nullptr) {
        Subscribe();
    }
}

void InventoryNotifierUpdater::OnDestroy() {
    // The callbacks capture this component, so they must be gone before it is destroyed.
    Unsubscribe();
}

void InventoryNotifierUpdater::Subscribe() {
    // The handlers ignore what changed and recompute everything, so the order in which events
    // arrive doesn't matter.
    _subscriptions.Add(_inventorySeenStateController->SkinStateChanged,
                       [this](const Quenby::SkinSystem::Skin&, bool) { UpdateNotifierState(); });
    _subscriptions.Add(_inventorySeenStateController->TabStateChanged,
                       [this](const std::string&, bool) { UpdateNotifierState(); });
    _subscriptions.Add(_inventoryItemUpgradeController->UpgradeCompleted,
                       [this](const Skins::BrevokSkin&, bool) { UpdateNotifierState(); });
    _subscriptions.Add(_boosterController->BoosterOpened, [this] { UpdateNotifierState(); });
    _subscriptions.Add(_adsAccessService->AvailabilityChanged, [this] { UpdateNotifierState(); });
    // Fragments and currency affect just the upgrade badge; with it switched off, their changes
    // would cause updates that can't alter the result.
    if (_useUpgradeNotifier) {
        _subscriptions.Add(_fragmentsController->Changed,
                           [this](const Quenby::SkinSystem::Skin&, int) { UpdateNotifierState(); });
        _upgradeCurrency = _inventoryItemUpgradeController->UpgradeCurrency();
        // Without an upgrade currency there is nothing to listen to here, and the other events
        // still refresh the badge.
        if (_upgradeCurrency != nullptr) {
            _subscriptions.Add(_upgradeCurrency->Changed,
                               [this](Quenby::Currencies::Currency&, double) { UpdateNotifierState(); });
        }
    }
    // Must be set before the update below, which otherwise switches both badges off and returns.
    _subscribed = true;
    UpdateNotifierState();
}

// Leaves the badges as they are; they change at the next update.
void InventoryNotifierUpdater::Unsubscribe() {
    _subscriptions.Clear();
    _upgradeCurrency = nullptr;
    _subscribed = false;
}

void InventoryNotifierUpdater::UpdateNotifierState() {
    app::TransformExtensions::SetActiveAll(_newNotifiers, false);
    app::TransformExtensions::SetActiveAll(_upgradeNotifiers, false);
    // Guards the service pointers used below, which are null until Construct has run.
    if (!_subscribed) {
        return;
    }
    const bool unseenSkins = HasUnseenSkins();
    const bool unseenTabs = HasUnseenTabs();
    // A filter that is switched off reports nothing unseen. Under AND, using just one filter
    // therefore never gives a new badge; under OR, an unseen skin is enough even if the tabs are
    // all seen.
    const bool isNew =
        _operator == EFilterOperator::AND ? unseenSkins && unseenTabs : unseenSkins || unseenTabs;
    // New wins over upgrade, and returning here also spares the second skin scan.
    if (isNew) {
        app::TransformExtensions::SetActiveAll(_newNotifiers, true);
        return;
    }
    if (HasUpgradableSkins()) {
        app::TransformExtensions::SetActiveAll(_upgradeNotifiers, true);
    }
}

bool InventoryNotifierUpdater::HasUnseenSkins() {
    if (!_useSkinFilter) {
        return false;
    }
    _skinsFilterService->GetFilteredSkins(_skins, _filter, true);
    const bool unseen = std::any_of(_skins.begin(), _skins.end(), [this](const Skins::BrevokSkin* skin) {
        return IsWatched(*skin) && !_inventorySeenStateController->IsSkinSeen(*skin);
    });
    // Drops the skin pointers so that none are kept between updates, while the vector can keep its
    // capacity for the next scan.
    _skins.clear();
    return unseen;
}

bool InventoryNotifierUpdater::HasUnseenTabs() const {
    // An empty tab list counts as nothing unseen.
    return _useTabFilter && std::any_of(_tabIds.begin(), _tabIds.end(), [this](const std::string& id) {
               return !_inventorySeenStateController->IsTabSeen(id);
           });
}

bool InventoryNotifierUpdater::HasUpgradableSkins() {
    if (!_useUpgradeNotifier) {
        return false;
    }
    // Read on each scan, so a changed setting takes effect at the next update.
    const bool onAds = _inventoryConfig->RemoteConfigData().EnableNotifierOnAds;
    _skinsFilterService->GetFilteredSkins(_skins, _filter, true);
    const bool upgradable = std::any_of(_skins.begin(), _skins.end(), [&](const Skins::BrevokSkin* skin) {
        // The next level and the fragments are both required; ads can stand in for the currency
        // part alone. With fragments held and currency short, the skin counts if
        // EnableNotifierOnAds is set and an ad can be shown for it, and doesn't count if the
        // setting is off.
        return IsWatched(*skin) && _upgradeAvailabilityService->HasNextUpgrade(*skin) &&
               _upgradeAvailabilityService->IsUpgradeByFragmentsAvailable(*skin) &&
               (_upgradeAvailabilityService->IsUpgradeByCurrencyAvailable(*skin) ||
                (onAds && _adsAccessService->CanShowUpgradeByAds(*skin)));
    });
    _skins.clear();
    return upgradable;
}

bool InventoryNotifierUpdater::IsWatched(const Skins::BrevokSkin& skin) const {
    // An empty group name excludes nothing, so each filtered skin is watched.
    return _excludeGroup.empty() || !skin.ContainsGroup(_excludeGroup);
}

}  // namespace brevok::Inventory
