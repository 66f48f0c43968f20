// The ads modes through the mode controller over the game's bindings: which skins may be offered
// the ad, when SMART's target moves, how often StrategyUpdated fires, and a mode outside the enum.
#include "skins/inventory/ads/InventoryAdsModeController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/InMemorySettingsStore.h"
#include "skins/inventory/InventoryItemUpgradeController.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/support/InventoryRig.h"
#include "support/LogCapture.h"

namespace brevok::Inventory {
namespace {

using app::ECostType;

// Checks when the inventory may offer an ad upgrade by driving the mode controller through real
// upgrades and currency changes. Fresh builds a store and a rig for one ads mode, Upgrade pays for
// a level in a chosen way, and Offered asks the controller about a skin. The tests then compare
// the offers, the count of StrategyUpdated calls and, for SMART, the target id kept in the store.
// Fresh has to run before the other helpers, because they all reach through the rig it creates.
constexpr const char* TargetKey = "inventory_ads_mode.inventory_smart_ad_skin_id";

// Public, so the cases' steps can drive it.
class InventoryAdsModeControllerTest : public ::testing::Test {
public:
    // A new game in mode; the scout at level (its price: 10 fragments and 100 Soft up to level 2,
    // 20 and 300 at levels 3 and 4, its last), savedTarget as saved by an earlier run.
    void Fresh(EInventoryAdsMode mode, int scoutLevel = 1, const std::string& savedTarget = "") {
        // The old rig was built over the old store, so it has to go before the store is replaced.
        _rig.reset();
        _store = std::make_unique<platform::InMemorySettingsStore>();
        // Level and target are written before the rig starts, so the start sees them as values
        // left by an earlier run.
        _store->SetInt("skin_upgrade_level_scout", scoutLevel);
        if (!savedTarget.empty()) {
            _store->SetString(TargetKey, savedTarget);
        }
        _rig = std::make_unique<skins_testing::InventoryRig>(*_store);
        _rig->Start();
        _rig->SetAdsMode(mode);
        _updates = 0;
        // Subscribed anew for each rig, after the counter is zeroed, so setting the mode is not
        // counted.
        Controller().StrategyUpdated.Subscribe([this] { ++_updates; });
    }
    InventoryAdsModeController& Controller() { return _rig->Get<InventoryAdsModeController>(); }
    bool Offered(const char* id) { return Controller().CanShowUpgradeByAds(_rig->Skin(id)); }
    // Upgrades as the inventory does: fragments given first, then paid with Soft or by cost type.
    void Upgrade(const char* id, ECostType costType) {
        // The first snapshot only supplies the price in fragments. The second is taken after they
        // are earned, so the upgrade is handed data that already includes them.
        Skins::BrevokSkin& skin = _rig->Skin(id);
        const SkinData before = _rig->Get<SkinDataProvider>().CreateDataFor(skin);
        ASSERT_TRUE(_rig->Get<Skins::FragmentsController>().TryEarnFor(
            skin, before.UpgradePriceData.Fragments, "test", 0, ""));
        const SkinData data = _rig->Get<SkinDataProvider>().CreateDataFor(skin);
        auto& upgrades = _rig->Get<InventoryItemUpgradeController>();
        // Soft goes through the full check and payment. The other cost types spend only fragments
        // here and pass 0 for FREE or 1 otherwise, as the ad or Skipit was settled elsewhere. A
        // failed ASSERT leaves this helper, not the calling test.
        if (costType == ECostType::SOFT) {
            ASSERT_TRUE(upgrades.TryUpgradeItemWithSpend(data));
        } else {
            upgrades.UpgradeItemWithSpendFragments(data, costType, costType == ECostType::FREE ? 0 : 1);
        }
    }

    testing_support::LogCapture _log;
    // Declared before the rig, so at teardown the rig is destroyed first, while its store still
    // exists.
    std::unique_ptr<platform::InMemorySettingsStore> _store;
    std::unique_ptr<skins_testing::InventoryRig> _rig;
    int _updates = 0;
};

// Each row starts from a saved target, performs one action and checks the outcome in four places:
// the offers for two skins, the update count and the saved id.
TEST_F(InventoryAdsModeControllerTest, SmartOffersTheAdOnlyForTheLastCurrencyUpgradeLeftUnaffordable) {
    struct Case {
        const char* what;
        int scoutLevel;
        // Empty means that no key is written at all before the start.
        const char* savedTarget;
        std::function<void(InventoryAdsModeControllerTest&)> act;
        bool scoutOffered;
        bool knightOffered;
        int updates;
        // The id expected in the store after the action; empty once the target is dropped.
        const char* saved;
    };
    // Scout at level 1 needs 100 Soft for its next level. In the earning row 50 is still too
    // little, 120 reaches the price and resets the target, and 500 finds no target left, so the
    // count stays at 1. The rows with a target dropped at start expect 0 updates, since that drop
    // is silent.
    const std::vector<Case> cases = {
        {"no target: nothing is offered", 1, "", [](auto&) {}, false, false, 0, ""},
        {"a Soft upgrade leaving the next level unaffordable sets the target", 1, "",
         [](auto& t) { t.Upgrade("scout", ECostType::SOFT); }, true, false, 1, "scout"},
        {"a free upgrade does too", 1, "",
         [](auto& t) {
             t._rig->SetAmount("Soft", 0);
             t.Upgrade("knight", ECostType::FREE);
         },
         false, true, 1, "knight"},
        {"earning enough Soft for the target's next level resets it, once", 1, "scout",
         [](auto& t) {
             t._rig->SetAmount("Soft", 50);
             t._rig->SetAmount("Soft", 120);
             t._rig->SetAmount("Soft", 500);
         },
         false, false, 1, ""},
        {"an ad upgrade of the target resets it", 2, "scout",
         [](auto& t) { t.Upgrade("scout", ECostType::ADS); }, false, false, 1, ""},
        {"a Skipit upgrade of another skin resets it too", 1, "scout",
         [](auto& t) { t.Upgrade("knight", ECostType::SKIPIT); }, false, false, 1, ""},
        {"a Soft upgrade of the target, still unaffordable after, changes nothing", 2, "scout",
         [](auto& t) { t.Upgrade("scout", ECostType::SOFT); }, true, false, 0, "scout"},
        {"an upgrade of the target to its last level drops it", 3, "scout",
         [](auto& t) { t.Upgrade("scout", ECostType::FREE); }, false, false, 1, ""},
        {"a saved id in another case still matches", 1, "SCOUT", [](auto&) {}, true, false, 0, "SCOUT"},
        {"a saved id that names no skin is dropped at start", 1, "nobody", [](auto&) {}, false, false, 0, ""},
        {"a saved target at its last level is dropped at start", 4, "scout", [](auto&) {}, false, false, 0,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store and rig per row keep a target set by one row from leaking into the next.
        Fresh(EInventoryAdsMode::SMART, c.scoutLevel, c.savedTarget);
        // The inventory's first question picks the strategy, as the first snapshot does.
        (void)Offered("scout");

        // Acts only after the strategy exists, so the updates counted come from a SMART strategy
        // already in place.
        c.act(*this);

        EXPECT_EQ(Offered("scout"), c.scoutOffered);
        EXPECT_EQ(Offered("knight"), c.knightOffered);
        EXPECT_EQ(_updates, c.updates);
        EXPECT_EQ(_store->GetString(TargetKey), c.saved);
    }
}

// Runs the kinds of events that move SMART's target and expects no update from any of these modes.
// The boss is never upgraded here, so its answer shows that the mode alone decides.
TEST_F(InventoryAdsModeControllerTest, AlwaysAndNeverOfferAllOrNothingAndNeverChange) {
    const struct {
        EInventoryAdsMode mode;
        bool offered;
    } cases[] = {{EInventoryAdsMode::ALWAYS, true},
                 {EInventoryAdsMode::NEVER, false},
                 {EInventoryAdsMode::NONE, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Fresh(c.mode);

        Upgrade("scout", ECostType::SOFT);
        Upgrade("knight", ECostType::ADS);
        // Enough Soft to reset a SMART target on the scout, whose next level costs 100 after the
        // first upgrade.
        _rig->SetAmount("Soft", 1000);

        EXPECT_EQ(Offered("scout"), c.offered);
        EXPECT_EQ(Offered("boss"), c.offered);
        EXPECT_EQ(_updates, 0);
    }
}

TEST_F(InventoryAdsModeControllerTest, AModeOutsideTheEnumIsLoggedWithItsSourceAndActsAsNever) {
    // The number 25 appears again in the expected log text below, so the two have to change
    // together.
    Fresh(static_cast<EInventoryAdsMode>(25));

    EXPECT_FALSE(Offered("scout"));
    Upgrade("scout", ECostType::SOFT);

    EXPECT_FALSE(Offered("scout"));
    EXPECT_EQ(_updates, 0);
    EXPECT_TRUE(
        _log.Has(platform::LogLevel::Error,
                 "InventoryAdsModeStrategyFactory->Create: adsMode 25 is outside the ads modes (from the "
                 "inventory config's ads_mode); NEVER taken"));
}

}  // namespace
}  // namespace brevok::Inventory
