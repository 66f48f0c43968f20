/*
 * Builds a billing catalog from JSON and limits the damage of a bad entry: a bad payout, store id
 * or product is dropped alone while the rest is kept. TryLoad parses the file and hands the record
 * to Load, which reads a product's fields, store ids and payouts before it decides whether to keep
 * the product. Load looks up each id with Find in the catalog built so far, so kept ids are unique
 * and the first one wins.
 */
#include "monetization/purchases/catalog/ProductCatalogFile.h"

#include <algorithm>

#include "monetization/purchases/catalog/ApplePriceTiers.h"
#include "platform/core/Log.h"
#include "platform/store/Json.h"
#include "platform/store/JsonRecordReader.h"

namespace Quenby::Purchases::Catalog {
namespace {

constexpr const char* Owner = "ProductCatalogFile";

void ReadPayouts(platform::JsonRecordReader& fields, platform::BillingCatalogItem& item) {
    const nlohmann::json& payouts = fields.Child("payouts");
    // A null ends the read without a warning, while any other value that is not a list gets one.
    if (payouts.is_null()) {
        return;
    }
    if (!payouts.is_array()) {
        fields.Warn("'payouts' of '" + item.id + "' must be a list; no payouts");
        return;
    }
    for (std::size_t i = 0; i < payouts.size(); ++i) {
        if (!payouts[i].is_object()) {
            fields.Warn("payout " + std::to_string(i) + " of '" + item.id + "' is not a record; skipped");
            continue;
        }
        platform::JsonRecordReader payoutFields(
            payouts[i], fields.Source() + ": '" + item.id + "' payout " + std::to_string(i), Owner);
        platform::BillingPayoutDefinition payout;
        payoutFields.Read("type", payout.type);
        payoutFields.Read("subtype", payout.subtype);
        payoutFields.Read("quantity", payout.quantity);
        payoutFields.Read("data", payout.data);
        // A payout is added even when fields were missing, and its type is not range-checked here;
        // ToPayoutType later turns unknown numbers into Other.
        item.payouts.push_back(std::move(payout));
    }
}

void ReadStoreIds(platform::JsonRecordReader& fields, platform::BillingCatalogItem& item) {
    const nlohmann::json& ids = fields.Child("storeSpecificIds");
    if (ids.is_null()) {
        return;
    }
    if (!ids.is_array()) {
        fields.Warn("'storeSpecificIds' of '" + item.id + "' must be a list; none kept");
        return;
    }
    for (const nlohmann::json& entry : ids) {
        if (!entry.is_object()) {
            fields.Warn("a store id of '" + item.id + "' is not a record; skipped");
            continue;
        }
        platform::JsonRecordReader idFields(entry, fields.Source() + ": '" + item.id + "' store id", Owner);
        std::string store;
        std::string id;
        idFields.Read("store", store);
        idFields.Read("id", id);
        // Both halves are needed: a record with only a store or only an id is left out, with no
        // warning from this step.
        if (!store.empty() && !id.empty()) {
            item.storeIds.emplace_back(std::move(store), std::move(id));
        }
    }
}

}  // namespace

platform::BillingCatalog ProductCatalogFile::Load(const nlohmann::json& record, std::string_view source) {
    platform::BillingCatalog catalog;
    platform::JsonRecordReader fields(record, std::string(source), Owner);
    const nlohmann::json& products = fields.Child("products");
    if (!products.is_array()) {
        fields.Warn("'products' must be a list; the catalog is empty");
        return catalog;
    }
    for (std::size_t i = 0; i < products.size(); ++i) {
        const std::string place = std::string(source) + ": product " + std::to_string(i);
        if (!products[i].is_object()) {
            platform::Log::Warning(Owner, "Load", place + " is not a record; skipped");
            continue;
        }
        platform::JsonRecordReader itemFields(products[i], place, Owner);
        platform::BillingCatalogItem item;
        itemFields.Read("id", item.id);
        itemFields.Read("type", item.type);
        const nlohmann::json& description = itemFields.Child("defaultDescription");
        if (description.is_object()) {
            platform::JsonRecordReader descriptionFields(description, place + " defaultDescription", Owner);
            descriptionFields.Read("title", item.title);
            descriptionFields.Read("description", item.description);
        }
        itemFields.Read("applePriceTier", item.applePriceTier);
        itemFields.Read("googlePrice", item.googlePrice);
        ReadStoreIds(itemFields, item);
        ReadPayouts(itemFields, item);
        // The refusals come after all the reads, so warnings about an item's payouts and store ids
        // are logged even when the item is then left out.
        if (item.id.empty()) {
            platform::Log::Warning(Owner, "Load", place + " has no id; refused");
            continue;
        }
        // With only valid tiers kept, a price of 0 from ApplePriceTiers means tier 0 and not a bad
        // number. This runs before the duplicate test, so an item refused for its tier does not
        // reserve its id, and a later valid item with the same id is kept.
        if (!ApplePriceTiers::IsValidTier(item.applePriceTier)) {
            platform::Log::Warning(Owner, "Load",
                                   std::string(source) + ": '" + item.id + "' has the Apple price tier " +
                                       std::to_string(item.applePriceTier) + " outside 0..87; refused");
            continue;
        }
        if (Find(catalog, item.id) != nullptr) {
            platform::Log::Warning(
                Owner, "Load", std::string(source) + ": '" + item.id + "' is defined twice; the first kept");
            continue;
        }
        catalog.products.push_back(std::move(item));
    }
    return catalog;
}

bool ProductCatalogFile::TryLoad(const std::string& path, platform::BillingCatalog& catalog) {
    nlohmann::json record;
    if (!platform::Json::TryParseFile(path, record)) {
        catalog = {};
        return false;
    }
    catalog = Load(record, path);
    // True means only that the file was parsed; the catalog can still be empty, for instance when
    // "products" is not a list.
    return true;
}

const platform::BillingCatalogItem* ProductCatalogFile::Find(const platform::BillingCatalog& catalog,
                                                             std::string_view productId) {
    auto found = std::find_if(catalog.products.begin(), catalog.products.end(),
                              [&](const platform::BillingCatalogItem& item) { return item.id == productId; });
    // The pointer leads into the catalog's own list, so it holds only while that catalog lives and
    // its products are not changed.
    return found == catalog.products.end() ? nullptr : &*found;
}

}  // namespace Quenby::Purchases::Catalog
