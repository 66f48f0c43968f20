// The shipped economy and skins content loads without a warning, every skin picture exists, and
// every leader's ability look names images that exist and terms the English texts hold.
#include <gtest/gtest.h>

#include <algorithm>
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

// Parses into plain json first and converts by dumping and parsing again, because the Load
// functions are given ordered_json. Plain json sorts the keys of an object, so the result has them
// in alphabetical order and no check here can rely on the order in the file.
nlohmann::ordered_json ReadShipped(const std::filesystem::path& file) {
    nlohmann::json parsed;
    EXPECT_TRUE(platform::Json::TryParseFile(file.string(), parsed)) << file;
    return nlohmann::ordered_json::parse(parsed.dump());
}

TEST(ShippedEconomyContentTest, EveryConfigLoadsWithoutAWarning) {
    // The asset folder comes from the environment. Without it there is nothing to load, so the
    // test stops at once.
    const char* assets = std::getenv("BREVOK_ASSETS");
    ASSERT_NE(assets, nullptr);
    const std::filesystem::path configs = std::filesystem::path(assets) / "configs";
    // Created before the first Load so that it catches the warnings of each one.
    testing_support::LogCapture log;

    (void)Quenby::Currencies::CurrenciesConfigs::Load(ReadShipped(configs / "currencies.json"), "currencies");
    (void)brevok::Bonuses::BonusConfigs::Load(ReadShipped(configs / "bonuses.json"), "bonuses");
    (void)brevok::Store::StoreItemsConfig::Load(ReadShipped(configs / "store_items.json"), "store_items");
    (void)brevok::Store::ExtraItemsConfig::Load(ReadShipped(configs / "extra_items.json"), "extra_items");
    (void)SkinUpgradeConfig::Load(ReadShipped(configs / "skin_upgrades.json"), "skin_upgrades");
    (void)SkinsRarityStylesConfig::Load(ReadShipped(configs / "skin_rarity_styles.json"), "styles");
    (void)Inventory::InventoryConfig::Load(ReadShipped(configs / "inventory.json"), "inventory");
    // The other configs are loaded just for their warnings; this one is kept because its skins are
    // checked below.
    const auto collection =
        Quenby::SkinSystem::SkinsConfigsCollection::Load(ReadShipped(configs / "skins.json"), "skins");

    // gtest evaluates the streamed message only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    // A lower bound of 55, so adding skins does not break the test.
    EXPECT_GE(collection.Skins().size(), 5u * 11u);
    for (const auto& skin : collection.Skins()) {
        // Each skin must be a BrevokSkin, because only that type is asked for a sprite here. The
        // fatal check comes before the pointer is used.
        const auto* game = dynamic_cast<const BrevokSkin*>(skin.get());
        ASSERT_NE(game, nullptr);
        // Sprite() has no extension, so ".png" is added. The ability images further down are
        // checked exactly as written.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(assets) / (game->Sprite() + ".png")))
            << skin->Id();
    }

    const nlohmann::ordered_json english =
        ReadShipped(std::filesystem::path(assets) / "localization/en.json");
    // Follows a term through the nested texts, one key for each part between slashes, and accepts
    // it only if it ends at a string. A term that stops at a group of texts is refused.
    const auto hasTerm = [&english](const std::string& term) {
        const nlohmann::ordered_json* node = &english;
        // For "A/B", of size 3, the parts are 0 to 1 and 2 to 3, and then start is 4 and the loop
        // ends. In the last part find returns npos, which min turns into the size. The <= makes an
        // empty term look up an empty key instead of skipping the loop.
        for (std::size_t start = 0; start <= term.size();) {
            const std::size_t end = std::min(term.find('/', start), term.size());
            const auto found = node->find(term.substr(start, end - start));
            // Also covers a term that goes deeper than the texts do, since find on a string node
            // returns end().
            if (found == node->end()) {
                return false;
            }
            node = &*found;
            start = end + 1;
        }
        return node->is_string();
    };
    // Counts the looks that were checked, so a change that made the loop skip leaders would not
    // pass unnoticed.
    int looks = 0;
    for (const auto& skin : collection.Skins()) {
        const auto* leader = dynamic_cast<const LeaderSkin*>(skin.get());
        // The null check must come first. A leader without an active icon is treated as having no
        // ability look and is not counted.
        if (leader == nullptr || leader->AbilityVisualData().ActiveIcon.empty()) {
            continue;
        }
        ++looks;
        const Abilities::AbilityVisualData& look = leader->AbilityVisualData();
        for (const std::string& image : {look.ActiveIcon, look.InactiveIcon, look.ActivationLeader}) {
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(assets) / image))
                << leader->Id() << " " << image;
        }
        for (const std::string& term : {look.Description, look.ActivationPhrase}) {
            EXPECT_TRUE(hasTerm(term)) << leader->Id() << " " << term;
        }
    }
    // An exact count: adding or removing a leader with an active icon means changing this number
    // too.
    EXPECT_EQ(looks, 10);
}

}  // namespace
}  // namespace brevok::Skins
