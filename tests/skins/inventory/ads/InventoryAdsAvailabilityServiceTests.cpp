// Whether the ad path is open: rewarded ads on, the mini store not in their place, an ad ready or a
// "Skipit" to spend; the first evaluation is announced, later ones only when the value flips, and the
// access service passes both layers' changes on.
#include "skins/inventory/ads/InventoryAdsAvailabilityService.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/store/InMemorySettingsStore.h"
#include "skins/inventory/ads/InventoryAdsAccessService.h"
#include "skins/support/InventoryRig.h"
#include "support/LogCapture.h"

namespace brevok::Inventory {
namespace {

TEST(InventoryAdsAvailabilityServiceTest, ThePathIsOpenWithAdsOnAndNoMiniStoreAndAvailableWithAnAdOrASkipit) {
    struct Case {
        const char* what;
        bool adsEnabled;
        bool adReady;
        bool skipit;
        bool miniStoreInstead;
        const char* miniStoreSells;
        bool enabled;
        bool available;
    };
    const Case cases[] = {
        {"an ad ready", true, true, false, false, "", true, true},
        {"no ad, a Skipit", true, false, true, false, "", true, true},
        {"neither", true, false, false, false, "", true, false},
        {"rewarded ads off", false, true, true, false, "", false, false},
        {"the mini store in place of ads, selling Soft", true, true, true, true, "Soft", false, false},
        {"the mini store in place of ads, not selling Soft", true, true, false, true, "Hard", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        platform::InMemorySettingsStore store;
        skins_testing::InventoryRig rig(store);
        rig.ads.enabled = c.adsEnabled;
        rig.ads.available = c.adReady;
        rig.skipits.canSpend = c.skipit;
        rig.miniShop.insteadOfAds = c.miniStoreInstead;
        rig.miniShop.soldCurrency = c.miniStoreSells;
        rig.Start();
        auto& availability = rig.Get<InventoryAdsAvailabilityService>();

        EXPECT_EQ(availability.IsMiniStoreShownInsteadOfAds(),
                  c.miniStoreInstead && c.miniStoreSells == std::string("Soft"));
        EXPECT_EQ(availability.IsAdsPathEnabled(), c.enabled);
        EXPECT_EQ(availability.IsAdsPathAvailable(), c.available);
    }
}

TEST(InventoryAdsAvailabilityServiceTest,
     TheFirstEvaluationIsAnnouncedAndThenOnlyFlipsAndTheAccessServicePassesThemOn) {
    testing_support::LogCapture log;
    platform::InMemorySettingsStore store;
    skins_testing::InventoryRig rig(store);
    rig.ads.available = false;
    std::vector<bool> announced;
    // Subscribed before start, so the first evaluation is heard.
    rig.Get<InventoryAdsAvailabilityService>().AvailabilityChanged.Subscribe(
        [&](bool available) { announced.push_back(available); });
    int accessChanges = 0;
    rig.Get<InventoryAdsAccessService>().AvailabilityChanged.Subscribe([&] { ++accessChanges; });
    rig.Start();

    rig.ads.SetAvailable(false);
    rig.ads.SetAvailable(true);
    rig.ads.SetAvailable(true);
    rig.skipits.canSpend = true;
    rig.SetAmount("Skipit", 1);
    rig.ads.SetAvailable(false);
    rig.skipits.canSpend = false;
    rig.SetAmount("Skipit", 0);

    EXPECT_EQ(announced, (std::vector<bool>{false, true, false}));
    // The access service subscribes after the availability service's first evaluation.
    EXPECT_EQ(accessChanges, 2);
}

}  // namespace
}  // namespace brevok::Inventory
