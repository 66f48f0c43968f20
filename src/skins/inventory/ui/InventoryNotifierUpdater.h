// The inventory's badges on one menu element: the "new" badge while a watched skin or a watched tab
// has not been seen (the two conditions joined by the operator), otherwise the "upgrade" badge while
// a watched skin can be upgraded now: a next level, its fragments held, and its currency part held
// or (with the inventory's enableNotifierOnAds) payable by a rewarded ad. Skins of the excluded
// group are never watched. Both badges' objects are switched off first, so at most one badge shows.
// It looks again on every change of the seen flags, an upgrade, an opened booster, the ad access and,
// with the upgrade badge on, the fragments and the upgrade currency. Template fields: useSkinFilter,
// operator (0 OR, 1 AND), useTabFilter, useUpgradeNotifier, the skin filter's fields
// (SkinFilterFields.h), excludeGroup, tabIds, newNotifiers and upgradeNotifiers (node paths of the
// badges' objects). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/ui/SkinFilterFields.h"

namespace platform {
class ComponentRegistry;
class GameObject;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Quenby::Currencies {
class Currency;
}

namespace brevok::Skins {
class BrevokSkin;
class FragmentsController;
class SkinsFilterService;
}  // namespace brevok::Skins

namespace brevok::Inventory {

class InventoryAdsAccessService;
class InventoryBoosterEvents;
class InventoryConfig;
class InventoryItemUpgradeAvailabilityService;
class InventoryItemUpgradeController;
class InventorySeenStateController;

enum class EFilterOperator { OR = 0, AND = 1 };

class InventoryNotifierUpdater final : public platform::Component, public SkinFilterFields {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(InventorySeenStateController& inventorySeenStateController,
                   Skins::SkinsFilterService& skinsFilterService,
                   InventoryItemUpgradeController& inventoryItemUpgradeController,
                   InventoryItemUpgradeAvailabilityService& upgradeAvailabilityService,
                   InventoryBoosterEvents& boosterController, InventoryConfig& inventoryConfig,
                   InventoryAdsAccessService& adsAccessService,
                   Skins::FragmentsController& fragmentsController);

    // The watched tab ids (the colour-panel button marks them seen when tapped).
    [[nodiscard]] const std::vector<std::string>& TabIds() const { return _tabIds; }
    // Switches both badges off, then on the one the rule above gives (nothing before injection).
    void UpdateNotifierState();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    [[nodiscard]] bool HasUnseenSkins();
    [[nodiscard]] bool HasUnseenTabs() const;
    [[nodiscard]] bool HasUpgradableSkins();
    [[nodiscard]] bool IsWatched(const Skins::BrevokSkin& skin) const;

    bool _useSkinFilter = false;
    EFilterOperator _operator = EFilterOperator::OR;
    bool _useTabFilter = false;
    bool _useUpgradeNotifier = false;
    std::string _excludeGroup;
    std::vector<std::string> _tabIds;
    std::vector<platform::Ref<platform::GameObject>> _newNotifiers;
    std::vector<platform::Ref<platform::GameObject>> _upgradeNotifiers;
    InventorySeenStateController* _inventorySeenStateController = nullptr;
    Skins::SkinsFilterService* _skinsFilterService = nullptr;
    InventoryItemUpgradeController* _inventoryItemUpgradeController = nullptr;
    InventoryItemUpgradeAvailabilityService* _upgradeAvailabilityService = nullptr;
    InventoryBoosterEvents* _boosterController = nullptr;
    InventoryConfig* _inventoryConfig = nullptr;
    InventoryAdsAccessService* _adsAccessService = nullptr;
    Skins::FragmentsController* _fragmentsController = nullptr;
    Quenby::Currencies::Currency* _upgradeCurrency = nullptr;
    platform::SubscriptionBag _subscriptions;
    Quenby::SkinSystem::Filter _filter;
    // Reused by every update.
    std::vector<const Skins::BrevokSkin*> _skins;
    bool _started = false;
    bool _subscribed = false;
};

}  // namespace brevok::Inventory
