// The shipped boosters: their configs load without a warning, every style's images exist, every
// booster the store, the extra items and the placements name is defined, each definition's info can
// be shown, and the default sheet pages bind and agree with the configs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/balance/EngineSheetLogger.h"
#include "economy/store/ExtraItemsConfig.h"
#include "economy/store/StoreItemsConfig.h"
#include "platform/store/Json.h"
#include "platform/store/NumberCulture.h"
#include "skins/boosters/BoosterConfigCollection.h"
#include "skins/boosters/BoosterInfoDropChanceCalculator.h"
#include "skins/boosters/BoosterPlacementsConfig.h"
#include "skins/boosters/BoosterSettings.h"
#include "skins/boosters/BoosterStylesConfig.h"
#include "skins/boosters/sheet/BoostersSheetParsingProcessor.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"

namespace brevok::Boosters {
namespace {

// The file is parsed into plain json, then dumped and parsed again into the ordered type that is
// handed to the loaders. Plain json sorts its keys, so the result has them in alphabetical order,
// not in file order. A failed parse is recorded with the path and does not stop the function.
nlohmann::ordered_json ReadShipped(const std::filesystem::path& file) {
    nlohmann::json parsed;
    EXPECT_TRUE(platform::Json::TryParseFile(file.string(), parsed)) << file;
    return nlohmann::ordered_json::parse(parsed.dump());
}

// Flattens style, roll range and drop rows into one string, so that a whole config is compared at
// once and a mismatch prints readably. A row of 50 Soft with weight 1 and pity 1 ends in
// ":Soft:50-50:1:1". The booster id is not part of the text, so callers have to match configs by
// position.
std::string Describe(const BoosterConfig& config) {
    std::string text = config.StyleId() + " " + std::to_string(config.DropsData().RollsCountRange().min) + ".." +
                       std::to_string(config.DropsData().RollsCountRange().max);
    for (const BoosterDropRewardData& row : config.DropsData().Rewards()) {
        text += " " + std::to_string(static_cast<int>(row.RewardType())) + ":" + row.RewardId() + ":" +
                std::to_string(row.AmountRange().min) + "-" + std::to_string(row.AmountRange().max) + ":" +
                std::to_string(row.Weight()) + ":" + std::to_string(row.PityTimer());
    }
    return text;
}

TEST(ShippedBoostersContentTest, TheBoostersContentIsWholeAndTheSheetAgreesWithIt) {
    const char* assets = std::getenv("BREVOK_ASSETS");
    // Must stop the test here, because the path below cannot be built from a null pointer.
    ASSERT_NE(assets, nullptr);
    const std::filesystem::path root(assets);
    // Set up before the loads, so that their warnings are caught.
    testing_support::LogCapture log;

    // Not const, like the placements: the sheet pass at the end writes into both.
    BoosterConfigCollection collection = BoosterConfigCollection::Load(ReadShipped(root / "configs/boosters.json"), "boosters");
    BoosterPlacementsConfig placements =
        BoosterPlacementsConfig::Load(ReadShipped(root / "configs/booster_placements.json"), "placements");
    const BoosterStylesConfig styles = BoosterStylesConfig::Load(ReadShipped(root / "configs/booster_styles.json"), "styles");
    const BoosterSettings settings = BoosterSettings::Load(ReadShipped(root / "configs/booster_settings.json"), "settings");
    auto store = Store::StoreItemsConfig::Load(ReadShipped(root / "configs/store_items.json"), "store_items");
    const auto extra = Store::ExtraItemsConfig::Load(ReadShipped(root / "configs/extra_items.json"), "extra_items");
    // The streamed message is evaluated only when the assertion fails, and then there is a warning
    // to show, so front() is not called on an empty list.
    ASSERT_TRUE(log.Warnings().empty()) << log.Warnings().front();

    // These ids are required by name, whether or not the store, the extra items or a placement
    // mentions them.
    for (const char* id : {"booster_1", "onboarding_booster_1", "booster_2"}) {
        EXPECT_TRUE(collection.ContainsBoosterConfig(id)) << id;
    }
    // Collects booster ids from three sources for one check. An id may appear more than once,
    // which only repeats its check.
    std::vector<std::string> named;
    for (const auto& item : store.Boosters().Items()) {
        named.push_back(item.BoosterId);
    }
    for (const auto& group : extra.Groups()) {
        for (const auto& item : group.Items) {
            // Extra items can give other reward types too, whose reward id is not a booster id.
            if (item.RewardType == project::Rewards::ERewardType::SKINS_BOOSTER) {
                named.push_back(item.RewardId);
            }
        }
    }
    for (const auto& placement : placements.PlacementsData()) {
        EXPECT_TRUE(placement.IsValid());
        named.push_back(placement.BoosterId());
    }
    // Without a lower bound the loop below would pass on an empty list, for example if the groups
    // had loaded with no items.
    EXPECT_GE(named.size(), 4u);
    for (const std::string& id : named) {
        EXPECT_TRUE(collection.ContainsBoosterConfig(id)) << id;
    }
    // Holds pointers into the collection, so they are used up before the sheet pass changes it.
    std::vector<const BoosterConfig*> all;
    for (const BoosterConfig& config : collection.BoosterConfigs()) {
        all.push_back(&config);
    }
    // An undefined id returns the fallback definition, which is not in the list of configs and
    // would otherwise go unchecked.
    all.push_back(collection.GetBoosterConfig("no_such_booster"));
    // Cleared after that lookup, so that the count below covers the loop only.
    log.Clear();
    for (const BoosterConfig* config : all) {
        SCOPED_TRACE(config->Id());
        // The chances themselves are discarded; what counts is that the calculation accepts each
        // shipped roll range and reward list.
        EXPECT_NO_THROW((void)BoosterInfoDropChanceCalculator::Calculate(config->DropsData().RollsCountRange(),
                                                                         config->DropsData().Rewards()));
        const BoosterStyleConfig& style = styles.GetStyleConfig(config->StyleId());
        // Image paths are relative to the assets root. An image missing for one style is reported
        // with the booster's id from the trace.
        for (const std::string& image : {style.Icon(), style.BoosterPackageSpritesContainers().UpperPackagePart(),
                                         style.BoosterPackageSpritesContainers().LowePackagePart()}) {
            EXPECT_TRUE(std::filesystem::exists(root / image)) << image;
        }
    }
    // The fallback definition's style is the fallback style, found with its warning.
    EXPECT_EQ(log.Warnings().size(), 1u);
    // The expected warning is dropped here, because the sheet pass below must log nothing at all.
    log.Clear();
    EXPECT_FALSE(settings.UISkinBoosterCard().empty());
    EXPECT_FALSE(settings.UICurrencyBoosterCard().empty());

    // The pass changes the configs in place, so their state is kept as text beforehand.
    std::vector<std::string> before;
    for (const BoosterConfig& config : collection.BoosterConfigs()) {
        before.push_back(Describe(config));
    }
    // A copy and not a reference, which would follow the change and compare the list with itself.
    const std::vector<BoosterPlacementData> placementsBefore = placements.PlacementsData();
    Quenby::BalanceSheets::EngineSheetLogger logger;
    BoostersSheetContainer sheet(logger);
    // The culture is fixed, so the numbers in the pages are not read by the machine's own
    // settings.
    sheet.Fill(root / "balance/boosters", platform::NumberCulture::Invariant());
    BoostersCsvSheetParsingProcessor processor(collection, placements);
    EXPECT_TRUE(testing_support::ValueOf(processor.TryProcess(sheet)));

    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    // A booster without a row keeps its values and would pass the comparison below unnoticed, so
    // the counts have to agree as well.
    EXPECT_EQ(sheet.rewards.size(), collection.BoosterConfigs().size());
    // Matches by index, which relies on the pass keeping the order of the configs.
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(Describe(collection.BoosterConfigs()[i]), before[i]);
    }
    // Guards the indexing below, and so has to end the test when the sizes differ.
    ASSERT_EQ(placements.PlacementsData().size(), placementsBefore.size());
    for (std::size_t i = 0; i < placementsBefore.size(); ++i) {
        EXPECT_EQ(placements.PlacementsData()[i].BoosterId(), placementsBefore[i].BoosterId());
    }
}

}  // namespace
}  // namespace brevok::Boosters
