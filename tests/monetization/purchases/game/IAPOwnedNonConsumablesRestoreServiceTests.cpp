/*
 * Runs a restore on a save with no earlier grants and checks what the player gets back. The single
 * test marks three products as owned in the scripted store, initializes the game's reward handling
 * before the restore service, then connects and ends a restore with the store's finish event.
 * Results are read from the game fakes that share the same settings and store.
 */
#include "monetization/purchases/game/IAPOwnedNonConsumablesRestoreService.h"

#include <gtest/gtest.h>

#include "monetization/purchases/catalog/ProductsCatalogProvider.h"
#include "monetization/purchases/game/IapGameFakes.h"

namespace iap_game_tests {
namespace {

platform::BillingCatalog CatalogOf(std::initializer_list<const char*> ids) {
    platform::BillingCatalog catalog;
    for (const char* id : ids) {
        platform::BillingCatalogItem item;
        item.id = id;
        catalog.products.push_back(item);
    }
    return catalog;
}

TEST(IAPOwnedNonConsumablesRestoreServiceTest, ANewInstallGetsOwnedItemsBackOnceAndNoConsumable) {
    testing_support::SaveCountingStore settings;
    purchases_tests::ScriptedStore store;
    store.AddProduct("hard_80", EProductType::Consumable, EProductPayoutType::Currency, "Hard", 80.0);
    store.AddProduct("no_ads", EProductType::NonConsumable, EProductPayoutType::Item, "no_ads", 1.0);
    store.AddProduct("skin_pack", EProductType::NonConsumable, EProductPayoutType::Item, "skin", 1.0);
    // The pack mixes an item with currency so that an items-only restore differs from a full
    // grant: skin_a must come back, the 50 Hard must not.
    store.products["skin_pack"].payouts.Payouts = {{EProductPayoutType::Item, "skin", 1.0, "skin_a"},
                                                   {EProductPayoutType::Currency, "Hard", 50.0, ""}};
    // The consumable is owned too, so its absence from the grants must come from its type and not
    // from missing ownership.
    store.owned = {{"hard_80", true}, {"no_ads", true}, {"skin_pack", true}};
    Quenby::Purchases::Catalog::ProductsCatalogProvider catalog(
        CatalogOf({"hard_80", "no_ads", "skin_pack"}));
    GameRun game(settings, store);
    brevok::IAPs::IAPOwnedNonConsumablesRestoreService restore(game.run.facade, catalog);
    game.Start();
    restore.Initialize();

    game.run.Connect();
    ASSERT_TRUE(game.run.facade.TryRestorePurchases("settings"));
    // Nothing is delivered as an order here, so the grants below rest on the owned entries and the
    // catalog.
    store.RestoreFinished.Invoke(true);

    EXPECT_TRUE(game.noAds.IsNoAdsBought());
    // One collection, not two: no_ads is applied through its flag and never reaches the collector.
    ASSERT_EQ(game.game.collections.size(), 1u);
    EXPECT_EQ(game.game.collections[0].rewards,
              (std::vector<IapReward>{{EIapRewardKind::Skin, "skin_a", 1}}));
    // Covers both sources of Hard at once, the 80 of hard_80 and the 50 inside skin_pack.
    EXPECT_EQ(settings.GetInt("granted.Hard"), 0);
    EXPECT_TRUE(game.view.shown.empty());
    EXPECT_EQ(game.run.pendingRewards.PurchasesCount(), 0);
    restore.Dispose();
}

}  // namespace
}  // namespace iap_game_tests
