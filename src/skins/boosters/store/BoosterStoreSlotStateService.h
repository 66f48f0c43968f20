// Decides what each booster slot of the store offers right now: open the held boosters, claim the
// day's free booster, get the extra booster for an ad or skip tokens, buy one for gems, or wait
// for the extra boosters to come back. The state is computed anew at every ask from the held
// boosters, the extra-items group "skins_booster" and the onboarding flag (kept in memory only).
// Only the blue slot ("booster_1") offers the onboarding and the extra boosters; a paid slot
// always costs gems, whatever its config's cost type says. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "app/types/ECostType.h"
#include "economy/store/StoreGroupConfigs.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Store {
class ExtraItemsService;
}

namespace brevok::Boosters {

class BoosterInventoryService;

class BoosterStoreSlotStateService final {
public:
    enum class EState { FREE = 0, PRICE = 1, ADS_AND_SKIPITS = 2, INVENTORY = 3, EXTRA_ITEM_UNAVAILABLE = 4 };

    struct State {
        EState Type = EState::PRICE;
        // The booster the slot shows and acts on.
        std::string BoosterId;
        // The slot's store item id.
        std::string ItemId;
        // Boosters held, for INVENTORY.
        int Amount = 0;
        // The price for PRICE; the extra item's cost value for FREE and ADS_AND_SKIPITS.
        int Price = 0;
        app::ECostType CostType = app::ECostType::NONE;
    };

    struct BoosterIds {
        static constexpr std::string_view BlueBooster = "booster_1";
        static constexpr std::string_view OnboardingBooster = "onboarding_booster_1";
        static constexpr std::string_view ExtraItemsGroupId = "skins_booster";
    };

    using Inject = platform::di::Inject<BoosterInventoryService&, Store::BoostersStoreGroupConfig&,
                                        Store::ExtraItemsService&>;
    BoosterStoreSlotStateService(BoosterInventoryService& inventory,
                                 Store::BoostersStoreGroupConfig& groupConfig,
                                 Store::ExtraItemsService& extraItems);
    BoosterStoreSlotStateService(const BoosterStoreSlotStateService&) = delete;
    BoosterStoreSlotStateService& operator=(const BoosterStoreSlotStateService&) = delete;

    // The extra-items group that gives the free and ad boosters.
    [[nodiscard]] static std::string_view ExtraItemsGroupId() { return BoosterIds::ExtraItemsGroupId; }
    // FREE, ADS_AND_SKIPITS and EXTRA_ITEM_UNAVAILABLE: the states the extra-booster view shows.
    [[nodiscard]] static bool IsExtraItemState(EState type);

    // The state of the slot that sells boosterId ("onboarding_booster_1" asks the blue slot); throws
    // std::logic_error "Store booster slot is not configured for '<id>'." when no slot sells it.
    [[nodiscard]] State GetState(std::string_view boosterId) const;
    [[nodiscard]] bool IsOnboardingTutorialPriority() const { return _isOnboardingTutorialPriority; }
    // A new value is kept and raises StateChanged; the current value does nothing.
    void SetOnboardingTutorialPriority(bool isPriority);

    platform::Event<> StateChanged;

private:
    [[nodiscard]] const Store::StoreBoosterItemData& GetStoreItem(std::string_view boosterId) const;
    [[nodiscard]] State GetBlueSlotState(const Store::StoreBoosterItemData& item) const;
    [[nodiscard]] State GetExtraItemState(const Store::StoreBoosterItemData& item) const;
    [[nodiscard]] bool IsExtraItemFree() const;

    BoosterInventoryService& _inventory;
    Store::BoostersStoreGroupConfig& _groupConfig;
    Store::ExtraItemsService& _extraItems;
    bool _isOnboardingTutorialPriority = false;
};

}  // namespace brevok::Boosters
