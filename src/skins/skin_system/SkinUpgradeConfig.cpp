/*
 * Loads the upgrade price tables and answers price queries by costs id and level. A query finds
 * the table with Find, then GetPriceData picks the row and one of its fields is returned. Rows are
 * used in the order they were loaded, without sorting, so the data must list them by ascending
 * level.
 */
#include "skins/skin_system/SkinUpgradeConfig.h"

#include "economy/content/ContentReader.h"

namespace brevok::Skins {

PriceData SkinUpgradePricesData::GetPriceData(int level) const {
    if (Prices.empty()) {
        return {};
    }
    // The first row also serves levels below its own, so there is no level without a price once a
    // row exists. The size test comes first because it guards the access to the second row.
    if (Prices.size() == 1 || Prices[1].Level > level) {
        return Prices.front();
    }
    PriceData found = Prices[1];
    // Stops at the first row above the level. For rows at levels 1, 5 and 10, level 7 starts from
    // row 5, sees 10 > 7 and returns row 5; level 10 returns row 10.
    for (std::size_t i = 2; i < Prices.size() && Prices[i].Level <= level; ++i) {
        found = Prices[i];
    }
    return found;
}

SkinUpgradeConfig SkinUpgradeConfig::Load(const nlohmann::ordered_json& json, std::string_view source) {
    using Content::ContentReader;
    const std::string text(source);
    ContentReader root(json, "SkinUpgradeConfig", text);
    SkinUpgradeConfig config;
    if (const auto* list = root.Find("upgrades"); list != nullptr && list->is_array()) {
        for (const auto& entry : *list) {
            ContentReader reader(entry, "SkinUpgradeConfig", text);
            SkinUpgradeData data;
            // Read before the prices, because the id becomes part of the source text given to each
            // price reader.
            reader.Read("id", data.Id);
            if (const auto* prices = reader.Find("prices"); prices != nullptr && prices->is_array()) {
                for (const auto& priceJson : *prices) {
                    ContentReader priceReader(priceJson, "SkinUpgradeConfig", text + ": " + data.Id);
                    PriceData price;
                    priceReader.Read("level", price.Level);
                    priceReader.Read("fragments", price.Fragments);
                    priceReader.Read("cost", price.Cost);
                    priceReader.Finish();
                    data.PricesData.Prices.push_back(price);
                }
            }
            reader.Finish();
            config._upgradesData.push_back(std::move(data));
        }
    }
    root.Finish();
    return config;
}

const SkinUpgradeData* SkinUpgradeConfig::Find(std::string_view costsId) const {
    for (const SkinUpgradeData& data : _upgradesData) {
        // The first of several tables with the same id is used.
        if (data.Id == costsId) {
            return &data;
        }
    }
    return nullptr;
}

int SkinUpgradeConfig::GetUpgradeSoftPrice(std::string_view costsId, int level) const {
    const SkinUpgradeData* data = Find(costsId);
    // An unknown costs id gives 0, which a caller cannot tell from a real price of 0.
    return data == nullptr ? 0 : data->PricesData.GetSoftPrice(level);
}

int SkinUpgradeConfig::GetUpgradeFragmentsPrice(std::string_view costsId, int level) const {
    const SkinUpgradeData* data = Find(costsId);
    return data == nullptr ? 0 : data->PricesData.GetFragmentsPrice(level);
}

}  // namespace brevok::Skins
