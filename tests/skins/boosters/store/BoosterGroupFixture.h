// The store's Boosters group over the shipped templates: the menu's headless UI (its popups, back
// button and spawn service) over the boosters rig on the same settings store, with a recording
// opening screen. The boosters group sells "booster_1" (item "booster_blue", 30) and "booster_2"
// (item "booster_gold", 90); "skins_booster" gives a free then an ad "booster_1" (cost value 3).
// booster_1 drops Soft; booster_2 drops Soft (weight 1) or EPIC fragments (weight 3, pity 5), one
// roll. The game's reward button is the slots' stand-in.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "economy/store/ExtraItemsConfig.h"
#include "economy/store/ExtraItemsService.h"
#include "economy/store/StoreAnalytics.h"
#include "economy/store/StoreGroupConfigs.h"
#include "economy/store/ui/StoreUiComponents.h"
#include "menu/MenuUiFixture.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "skins/boosters/BoosterController.h"
#include "skins/boosters/BoosterInfoDataProvider.h"
#include "skins/boosters/BoostersRig.h"
#include "skins/boosters/PityTimerProvider.h"
#include "skins/boosters/UIBoosterIcon.h"
#include "skins/boosters/info/BoosterInfoComponents.h"
#include "skins/boosters/store/BoosterSlotsFixture.h"
#include "skins/boosters/store/BoosterStoreComponents.h"
#include "skins/boosters/store/BoosterStoreSlotStateService.h"

namespace booster_slots_testing {

// Sets up the store's Boosters group for tests: the economy behind it, its balances, and the UI
// components its templates name. The constructor builds the rig on the menu fixture's settings
// store, adds bindings and balances, starts the rig, and only then hands its services to the UI's
// container. Tests build templates with Make, reach the services with Get, and read what was asked
// for from the recording route, tooltips and opening screen. Skin icons are answered with an empty
// name.
class NoSkinIcons final : public project::Rewards::ISkinRewardIcons {
public:
    [[nodiscard]] std::string GetSkinIcon(std::string_view) const override { return {}; }
};

// Built before the UI and gone after it: the UI's objects hold the rig's services.
struct BoosterGroupEconomy {
    // Optional because the rig needs the settings store, which does not exist yet when this base
    // is constructed; the fixture's constructor fills it in.
    std::optional<boosters_testing::BoostersRig> rig;
    project::Rewards::RewardsIconsConfig iconsConfig;
    NoSkinIcons skinIcons;
    // Built from the config and the skin icons declared above it. Members are destroyed in reverse
    // order, so those two outlive it.
    std::optional<project::Rewards::RewardsIconsProvider> icons;
    RecordingRoute route;
    RecordingTooltips tooltipView;
    Dravik::Tooltips::TooltipSystem tooltips;
};

// The order of the bases carries that lifetime: C++ constructs them left to right and destroys
// them in reverse. Swapping them would destroy the rig while UI objects still refer to it.
class BoosterGroupFixture : protected BoosterGroupEconomy, public menu_tests::MenuUiFixture {
protected:
    using EState = brevok::Boosters::BoosterStoreSlotStateService::EState;

    BoosterGroupFixture() {
        using boosters_testing::Booster;
        using boosters_testing::Row;
        using project::Rewards::ERewardType;
        // The weights of booster_2 add up to 4, so by weight alone its one roll gives Soft in 1 of
        // 4 cases and EPIC fragments in 3 of 4.
        rig.emplace(_store, std::vector<brevok::Boosters::BoosterConfig>{
                                Booster("booster_1", 1, 1, {Row(ERewardType::CURRENCY, "Soft", 10, 20, 1)}),
                                Booster("booster_2", 1, 1,
                                        {Row(ERewardType::CURRENCY, "Soft", 1, 3, 1),
                                         Row(ERewardType::SKIN_FRAGMENTS, "EPIC", 2, 4, 3, 5)})});
        // This is the rig's own container, so these bindings are added before Start along with the
        // rest of its setup.
        platform::di::Container& economy = rig->inventory.economy.Container();
        economy.BindInstance<Quenby::Currencies::ICurrencyStoreRoute>(route);
        economy.Bind<Quenby::Currencies::CurrencyButtonClickService>().AsSingle();
        economy.Bind<brevok::Boosters::BoosterStoreSlotStateService>().AsSingle();
        auto& boosters = rig->Get<brevok::Store::BoostersStoreGroupConfig>();
        boosters.SetGroupId("Boosters");
        // Each entry pairs the store's item id with the booster it gives, then the currency and
        // the price. The two ids differ, so a test has to use the right one for the store and for
        // the inventory.
        boosters.SetBalance({{"booster_blue", "booster_1", app::ECostType::HARD, 30},
                             {"booster_gold", "booster_2", app::ECostType::HARD, 90}});
        rig->Get<brevok::Store::ExtraItemsConfig>().SetBalance(FreeThenAdBoosters());
        // Comes after the bindings and balances above, so that services reading them at the start
        // find them in place.
        rig->Start();
        // Needs a service from the started rig, and has to be filled before the UI's container
        // binds it by reference below.
        icons.emplace(iconsConfig, skinIcons, &Get<project::Rewards::IBoosterRewardIcons>());
        tooltips.SetView(&tooltipView);

        // Templates name components by type, so all of these are registered before a test calls
        // Make.
        brevok::Store::RegisterStoreUiComponents(_registry, _injectors);
        brevok::Boosters::UIBoosterIcon::Register(_registry, _injectors);
        brevok::Boosters::RegisterBoosterStoreComponents(_registry, _injectors);
        brevok::Boosters::RegisterBoosterInfoComponents(_registry, _injectors);
        _registry.Register<StandInRewardButton>("UICommonGetRewardByAdWithSkipitsButtonWidget")
            .Field("placement", &StandInRewardButton::placement)
            .Field("itemType", &StandInRewardButton::itemType)
            .Field("itemId", &StandInRewardButton::itemId);
        // The UI's container receives the rig's own instances and creates no second set, so a
        // change a test makes through Get is what the UI works with.
        _container.BindInstance(Get<brevok::Boosters::BoosterInventoryService>());
        _container.BindInstance(Get<brevok::Boosters::BoosterStoreSlotStateService>());
        _container.BindInstance(Get<brevok::Boosters::BoosterController>());
        _container.BindInstance(Get<brevok::Boosters::BoosterInfoDataProvider>());
        _container.BindInstance(Get<brevok::Store::BoostersStoreGroupConfig>());
        _container.BindInstance(Get<brevok::Store::ExtraItemsService>());
        _container.BindInstance(Get<brevok::Store::StoreAnalyticsHandler>());
        _container.BindInstance(Get<Quenby::Currencies::CurrencyButtonClickService>());
        _container.BindInstance(Get<Quenby::Currencies::CurrencyManager>());
        _container.BindInstance(*icons);
        // The UI reads the same clock object as the economy, so setting the time once moves both.
        _container.BindInstance<Dravik::AppInfo::IDateTimeProvider>(rig->inventory.economy.dateTime);
        _container.BindInstance(tooltips);
    }

    template <class T>
    T& Get() {
        return rig->Get<T>();
    }
    platform::GameObject& Make(const char* key) {
        platform::GameObject* made = _ui.Instantiate(key, _canvas.GetGameObject(), &_container);
        EXPECT_NE(made, nullptr) << key;
        return *made;
    }
    Quenby::Currencies::Currency& Hard() {
        // Hard is the currency both boosters are priced in, so tests can set what the player can
        // afford here.
        return *Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Hard");
    }
    boosters_testing::RecordingOpeningScreen& Screen() { return rig->screen; }
};

}  // namespace booster_slots_testing
