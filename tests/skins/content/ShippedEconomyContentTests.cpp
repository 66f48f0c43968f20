// The shipped economy and skins content loads without a warning, and every skin picture exists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "abilities/bonuses/BonusConfigs.h"
#include "economy/currencies/CurrencyConfig.h"
#include "economy/store/ExtraItemsConfig.h"
#include "economy/store/StoreItemsConfig.h"
#include "platform/store/Json.h"
#include "skins/inventory/InventoryConfig.h"
#include "skins/skin_system/SkinRarityStyles.h"
#include "skins/skin_system/SkinUpgradeConfig.h"
#include "skins/skin_system/SkinsConfigsCollection.h"
#include "support/LogCapture.h"

namespace brevok::Skins {
namespace {

nlohmann::ordered_json ReadShipped(const std::filesystem::path& file) {
    nlohmann::json parsed;
    EXPECT_TRUE(platform::Json::TryParseFile(file.string(), parsed)) << file;
    return nlohmann::ordered_json::parse(parsed.dump());
}

TEST(ShippedEconomyContentTest, EveryConfigLoadsWithoutAWarning) {
    const char* assets = std::getenv("BREVOK_ASSETS");
    ASSERT_NE(assets, nullptr);
    const std::filesystem::path configs = std::filesystem::path(assets) / "configs";
    testing_support::LogCapture log;

    (void)Quenby::Currencies::CurrenciesConfigs::Load(ReadShipped(configs / "currencies.json"), "currencies");
    (void)brevok::Bonuses::BonusConfigs::Load(ReadShipped(configs / "bonuses.json"), "bonuses");
    (void)brevok::Store::StoreItemsConfig::Load(ReadShipped(configs / "store_items.json"), "store_items");
    (void)brevok::Store::ExtraItemsConfig::Load(ReadShipped(configs / "extra_items.json"), "extra_items");
    (void)SkinUpgradeConfig::Load(ReadShipped(configs / "skin_upgrades.json"), "skin_upgrades");
    (void)SkinsRarityStylesConfig::Load(ReadShipped(configs / "skin_rarity_styles.json"), "styles");
    (void)Inventory::InventoryConfig::Load(ReadShipped(configs / "inventory.json"), "inventory");
    const auto collection =
        Quenby::SkinSystem::SkinsConfigsCollection::Load(ReadShipped(configs / "skins.json"), "skins");

    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    EXPECT_GE(collection.Skins().size(), 5u * 11u);
    for (const auto& skin : collection.Skins()) {
        const auto* game = dynamic_cast<const BrevokSkin*>(skin.get());
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(assets) / (game->Sprite() + ".png")))
            << skin->Id();
    }
}

}  // namespace
}  // namespace brevok::Skins
