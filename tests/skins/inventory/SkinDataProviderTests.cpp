// Skin snapshots over the game's bindings: the last level, which payments cover the next one, the
// ad offer, and the equipped skin marked seen.
#include "skins/inventory/SkinDataProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/store/InMemorySettingsStore.h"
#include "skins/inventory/InventoryItemUpgradeAvailabilityService.h"
#include "skins/inventory/InventorySeenStateController.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/support/InventoryRig.h"
#include "support/LogCapture.h"

namespace brevok::Inventory {
namespace {

// Takes snapshots of skins from a rig that is started on demand, and compares them with stored
// levels, balances and the state of the ad path. The first call of Rig creates and starts the
// game, so a test can write to the store before that and have the game begin from those values.
// After a reset of the rig, the next call starts a new game over the same store, which outlives
// each rig.
class SkinDataProviderTest : public ::testing::Test {
protected:
    skins_testing::InventoryRig& Rig() {
        if (_rig == nullptr) {
            _rig = std::make_unique<skins_testing::InventoryRig>(_store);
            _rig->Start();
        }
        return *_rig;
    }
    void GiveFragments(const char* id, int amount) {
        // A failed assertion here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(
            Rig().Get<Skins::FragmentsController>().TryEarnFor(Rig().Skin(id), amount, "test", 0, ""));
    }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    std::unique_ptr<skins_testing::InventoryRig> _rig;
};

TEST_F(SkinDataProviderTest, TheLastLevelIsOneBelowTheMaximumAndAZeroMaximumIsAlwaysAtItsLastLevel) {
    struct Case {
        int upgradesMaxLevel;
        int level;
        bool maxLevelReached;
    };
    // With a maximum of 5 the last level is 4: level 3 still has a next upgrade, 4 and 5 have
    // none. A maximum of 1 is reached at level 1, and a maximum of 0 counts as reached even at
    // level 0.
    const Case cases[] = {{5, 1, false}, {5, 3, false}, {5, 4, true}, {5, 5, true},
                          {1, 1, true},  {0, 1, true},  {0, 0, true}};
    auto& availability = Rig().Get<InventoryItemUpgradeAvailabilityService>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.upgradesMaxLevel) + " at level " + std::to_string(c.level));
        Skins::SkinBalance balance;
        balance.UpgradesMaxLevel = c.upgradesMaxLevel;
        // Each case has its own id, such as "max_5_3", so a level stored for one case is not read
        // by another.
        const std::string id = "max_" + std::to_string(c.upgradesMaxLevel) + "_" + std::to_string(c.level);
        // HasNextUpgrade is given no level and has to find it in the store under this key, while
        // IsMaxLevelReached gets it as an argument.
        _store.SetInt("skin_upgrade_level_" + id, c.level);
        const Skins::FighterSkin skin(id, {}, {}, balance, {true, false}, "");

        EXPECT_EQ(SkinDataProvider::IsMaxLevelReached(skin, c.level), c.maxLevelReached);
        EXPECT_EQ(availability.HasNextUpgrade(skin), !c.maxLevelReached);
    }
}

TEST_F(SkinDataProviderTest, ASkinAtItsLastLevelIsNotUpgradableWhateverItHolds) {
    // Written before the first call of Rig, so the game starts with the scout already at level 4.
    _store.SetInt("skin_upgrade_level_scout", 4);
    Rig().SetAmount("Soft", 1000);
    GiveFragments("scout", 50);

    const SkinData atLast = Rig().Get<SkinDataProvider>().CreateDataFor(Rig().Skin("scout"));

    EXPECT_EQ(atLast.LevelNumber, 4);
    EXPECT_TRUE(atLast.IsMaxLevelReached);
    // The two payment flags are judged without regard to the level: 50 fragments and 1000 Soft
    // cover both parts. That leaves the last level as the only reason for IsUpgradeAvailable to be
    // false.
    EXPECT_TRUE(atLast.IsUpgradeByFragmentsAvailable);
    EXPECT_TRUE(atLast.IsUpgradeBySoftAvailable);
    EXPECT_FALSE(atLast.IsUpgradeAvailable);
    EXPECT_FALSE(
        Rig().Get<InventoryItemUpgradeAvailabilityService>().IsUpgradeAvailable(Rig().Skin("scout")));
}

// An ad stands in for the 100 Soft but not for the 10 fragments. The first case meets every
// condition of the offer, and each of the next five changes a single one, so its refusal can be
// put down to that condition. The last case has no ad offer at all and is available through the
// Soft held.
TEST_F(SkinDataProviderTest,
       TheAdPaysTheCurrencyPartOnlyWhereTheModeAndTheAdPathAllowAndTheFragmentsAreHeld) {
    struct Case {
        const char* what;
        EInventoryAdsMode mode;
        bool adsEnabled;
        bool miniStoreInsteadOfAds;
        int fragments;
        double soft;
        bool byAds;
        bool available;
    };
    // The scout's next level costs 10 fragments and 100 Soft.
    const Case cases[] = {
        {"always, fragments, no Soft", EInventoryAdsMode::ALWAYS, true, false, 10, 0, true, true},
        {"never", EInventoryAdsMode::NEVER, true, false, 10, 0, false, false},
        {"none acts as never", EInventoryAdsMode::NONE, true, false, 10, 0, false, false},
        {"rewarded ads off", EInventoryAdsMode::ALWAYS, false, false, 10, 0, false, false},
        {"the mini store replaces ads for Soft", EInventoryAdsMode::ALWAYS, true, true, 10, 0, false, false},
        {"fragments short: no ad for nothing", EInventoryAdsMode::ALWAYS, true, false, 9, 0, false, false},
        {"Soft held, no ad", EInventoryAdsMode::NEVER, true, false, 10, 100, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old game is ended before the store is emptied, and the next call of Rig then starts
        // a new one on the empty store.
        _rig.reset();
        _store.DeleteAll();
        // This call starts the new game, so the mode, the ad switches and the balances are all set
        // on a running one.
        Rig().SetAdsMode(c.mode);
        Rig().ads.enabled = c.adsEnabled;
        Rig().miniShop.insteadOfAds = c.miniStoreInsteadOfAds;
        Rig().miniShop.soldCurrency = "Soft";
        Rig().SetAmount("Soft", c.soft);
        GiveFragments("scout", c.fragments);

        const SkinData data = Rig().Get<SkinDataProvider>().CreateDataFor(Rig().Skin("scout"));

        EXPECT_EQ(data.UpgradePriceData.Fragments, 10);
        EXPECT_EQ(data.UpgradePriceData.CurrencyPrice, 100);
        EXPECT_EQ(data.UpgradePriceData.CurrencyId, "Soft");
        // Depends on the balance against the price of 100 alone. In the first case the ad can pay
        // this part, yet the flag stays false.
        EXPECT_EQ(data.IsUpgradeBySoftAvailable, c.soft >= 100);
        EXPECT_EQ(data.IsUpgradeByAdsAvailable, c.byAds);
        EXPECT_EQ(data.IsUpgradeAvailable, c.available);
    }
}

TEST_F(SkinDataProviderTest, TheEquippedSkinIsMarkedSeenOnceAndOtherSkinsAreLeftAsTheyAre) {
    // Fetched and subscribed to before the first snapshot, because making that snapshot is what
    // raises the change.
    auto& seen = Rig().Get<InventorySeenStateController>();
    std::vector<std::string> changes;
    seen.SkinStateChanged.Subscribe([&](const Quenby::SkinSystem::Skin& skin, bool value) {
        changes.push_back(skin.Id() + (value ? " seen" : " unseen"));
    });
    auto& provider = Rig().Get<SkinDataProvider>();

    // A snapshot of the equipped skin has a side effect: it marks the skin seen. This first one
    // already reports the new state, and the second finds the flag set and raises no further
    // event.
    const SkinData first = provider.CreateDataFor(Rig().Skin("scout"));
    const SkinData second = provider.CreateDataFor(Rig().Skin("scout"));
    // The knight is not equipped, so its snapshot only reads the flag and leaves it unset.
    const SkinData other = provider.CreateDataFor(Rig().Skin("knight"));

    EXPECT_TRUE(first.IsCurrent);
    EXPECT_TRUE(first.IsSeen);
    EXPECT_TRUE(second.IsSeen);
    EXPECT_FALSE(other.IsCurrent);
    EXPECT_FALSE(other.IsSeen);
    EXPECT_EQ(changes, std::vector<std::string>{"scout seen"});
    EXPECT_EQ(_store.GetInt("skin_seen_scout"), 1);
}

}  // namespace
}  // namespace brevok::Inventory
