// The catalog file: what a bad item does, and the shipped catalog against the store's items and the
// game's currencies, skins and bonuses.
#include "monetization/purchases/catalog/ProductCatalogFile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BrevokSourceDir.h"
#include "platform/store/Json.h"
#include "support/LogCapture.h"

namespace Quenby::Purchases::Catalog {
namespace {

// Loads the catalog in two ways: from a small record with one good item and four bad ones, and
// from the shipped file. The first shows that a bad item is dropped with a warning while the rest
// still load. The second gathers the product ids that the store and minishop configs use, looks
// each one up, and then checks the payouts against the names in the currency, skin and bonus
// configs. A new product, skin or currency in those files therefore has to agree with the catalog
// for this to pass.
const std::string Assets = std::string(BREVOK_SOURCE_DIR) + "/assets/";

// A file that cannot be parsed is recorded as a failure, but the test goes on, because the ASSERT
// macros work only in functions returning void.
nlohmann::json ReadAsset(const std::string& relative) {
    nlohmann::json record;
    EXPECT_TRUE(platform::Json::TryParseFile(Assets + relative, record)) << relative;
    return record;
}

TEST(ProductCatalogFileTest, ItemsWithoutAnIdTwiceDefinedOrWithATierOutsideTheTableAreRefusedWithTheirPlace) {
    testing_support::LogCapture log;
    // Each entry after the first carries one defect: no id, a repeated id, a tier above the table
    // and a tier below it. The first is valid apart from the unknown field colour.
    const nlohmann::json record = nlohmann::json::parse(R"({"products": [
        {"id": "gems", "type": 0, "applePriceTier": 1, "googlePrice": 0.99, "colour": "red",
         "defaultDescription": {"title": "Gems", "description": "Shiny"},
         "storeSpecificIds": [{"store": "BrevokStore", "id": "brevok.gems"}],
         "payouts": [{"type": 1, "subtype": "Hard", "quantity": 80, "data": ""}]},
        {"type": 0},
        {"id": "gems", "applePriceTier": 2},
        {"id": "whale", "applePriceTier": 88},
        {"id": "free", "applePriceTier": -1}]})");

    const platform::BillingCatalog catalog = ProductCatalogFile::Load(record, "iap_catalog.json");

    // Only the first entry survives. Its title is still Gems, so the later entry with the same id
    // did not replace it.
    ASSERT_EQ(catalog.products.size(), 1u);
    const platform::BillingCatalogItem& gems = catalog.products[0];
    EXPECT_EQ(gems.title, "Gems");
    EXPECT_EQ(gems.storeIds,
              (std::vector<std::pair<std::string, std::string>>{{"BrevokStore", "brevok.gems"}}));
    ASSERT_EQ(gems.payouts.size(), 1u);
    EXPECT_EQ(gems.payouts[0].subtype, "Hard");
    const std::vector<std::string> warnings = log.Warnings();
    // One warning is for the unknown field, which does not cost the item its place, and four are
    // for the refused entries. They come in file order, and places count from zero: product 1 is
    // the second entry.
    ASSERT_EQ(warnings.size(), 5u);
    EXPECT_NE(warnings[0].find("colour"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("product 1 has no id"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("iap_catalog.json: 'gems' is defined twice"), std::string::npos)
        << warnings[2];
    EXPECT_NE(warnings[3].find("iap_catalog.json: 'whale' has the Apple price tier 88 outside 0..87"),
              std::string::npos)
        << warnings[3];
    EXPECT_NE(warnings[4].find("'free' has the Apple price tier -1"), std::string::npos) << warnings[4];
}

// Every product the store sells is in the catalog, with "no_ads" a non-consumable, and every payout names
// something the game has: a currency, a skin, a bonus type or the no-ads entitlement, with a whole amount.
TEST(ProductCatalogFileTest, TheShippedCatalogDefinesEveryProductTheStoreSellsAndPayoutsTheGameKnows) {
    testing_support::LogCapture log;
    platform::BillingCatalog catalog;
    ASSERT_TRUE(ProductCatalogFile::TryLoad(Assets + "configs/iap_catalog.json", catalog));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();

    std::vector<std::string> used;
    // The parsed file is kept in a named variable because items() refers into it; the loop must
    // not run over a temporary that is already gone.
    const nlohmann::json items = ReadAsset("configs/store_items.json");
    for (const auto& [group, config] : items.items()) {
        // A group without an items list counts as empty and is passed over.
        for (const nlohmann::json& entry : config.value("items", nlohmann::json::array())) {
            // An entry either wraps its product in an item object or is the product itself; both
            // forms are accepted.
            const nlohmann::json& item = entry.contains("item") ? entry["item"] : entry;
            if (item.contains("product_id")) {
                used.push_back(item["product_id"].get<std::string>());
            }
        }
    }
    const nlohmann::json sources = ReadAsset("configs/minishop_sources.json");
    for (const nlohmann::json& source : sources.value("sources", nlohmann::json::array())) {
        // For this kind of source the data field holds the product id; other sources are skipped.
        if (source.value("source_id", "") == "store/iap_purchase") {
            used.push_back(source.value("data", ""));
        }
    }
    // Added by hand, so it is checked whether or not one of the configs lists it.
    used.push_back("no_ads");
    // Missing ids are gathered first, so that one failure names all of them.
    std::vector<std::string> undefined;
    for (const std::string& id : used) {
        if (ProductCatalogFile::Find(catalog, id) == nullptr) {
            undefined.push_back(id);
        }
    }
    EXPECT_TRUE(undefined.empty()) << "used but not defined: " << ::testing::PrintToString(undefined);
    // Has to be an ASSERT, since the next line dereferences the result.
    ASSERT_NE(ProductCatalogFile::Find(catalog, "no_ads"), nullptr);
    EXPECT_EQ(ProductCatalogFile::Find(catalog, "no_ads")->type, 1);

    const nlohmann::json currencyConfig = ReadAsset("configs/currencies.json");
    const nlohmann::json skinConfig = ReadAsset("configs/skins.json");
    const nlohmann::json bonusConfig = ReadAsset("configs/bonuses.json");
    // The names go into sets so that each payout below needs just a lookup.
    std::set<std::string> currencies;
    for (const nlohmann::json& currency : currencyConfig["currencies"]) {
        currencies.insert(currency["type"].get<std::string>());
    }
    std::set<std::string> skins;
    for (const nlohmann::json& skin : skinConfig["skins"]) {
        skins.insert(skin["id"].get<std::string>());
    }
    std::set<std::string> bonuses;
    for (const nlohmann::json& bonus : bonusConfig["bonuses"]) {
        bonuses.insert(bonus["bonus_type"].get<std::string>());
    }
    for (const platform::BillingCatalogItem& item : catalog.products) {
        for (const platform::BillingPayoutDefinition& payout : item.payouts) {
            const std::string what = item.id + " " + payout.subtype + " " + payout.data;
            // An amount must be positive, fit a signed 32-bit integer and have no fraction: 80
            // passes, while 0.5 becomes 0 in the cast and no longer compares equal. The range is
            // tested first because casting a double too large for long long is undefined.
            const bool wholeAmount =
                payout.quantity > 0 && payout.quantity <= 2147483647.0 &&
                payout.quantity == static_cast<double>(static_cast<long long>(payout.quantity));
            if (payout.type == 1) {
                EXPECT_TRUE(currencies.count(payout.subtype) > 0 && wholeAmount) << what;
            } else if (payout.type == 2) {
                // The entitlement is matched by subtype alone, while a skin also needs its data to
                // be a known skin id.
                EXPECT_TRUE(payout.subtype == "no_ads" ||
                            (payout.subtype == "skin" && skins.count(payout.data) > 0))
                    << what;
            } else {
                // Types other than 1 and 2 all end here, so an unknown payout type fails instead
                // of passing unnoticed.
                EXPECT_TRUE(payout.type == 3 && payout.subtype == "consumable" &&
                            bonuses.count(payout.data) > 0 && wholeAmount)
                    << what;
            }
        }
    }
}

}  // namespace
}  // namespace Quenby::Purchases::Catalog
