// The store sheet over the store's configs: the shipped pages hold the built-in items; consumables
// are sorted by level and a repeated or non-numeric level stops the processing; daily-slot elements
// are checked as they are read; a page with a negative price, reward or amount is refused for the
// shipped one (the built-in items stay); an empty page keeps its group; only the first config row
// counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <BrevokSourceDir.h>
#include "app/balance/CountingLogger.h"
#include "app/balance/CsvSheetLoader.h"
#include "app/balance/EngineSheetLogger.h"
#include "economy/store/ExtraItemsConfig.h"
#include "economy/store/StoreItemsConfig.h"
#include "economy/store/sheet/StoreCsvParserProcessor.h"
#include "platform/store/Json.h"
#include "platform/store/NumberCulture.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"
#include "support/TempFolder.h"

namespace brevok::Store {
namespace {

// The tests fill a private folder with page files, run it through the sheet container and the
// processor, and compare what the two configs then hold as flat text. The fixture's constructor
// copies the shipped pages first, so a test overwrites just the pages it is about. Process fills
// the container, stops if an error was logged, and otherwise lets the processor write into
// storeItems and extraItems. Both configs start from the shipped JSON, so an unchanged description
// means that the run left them alone. The captured log and refusedPages tell why a page or a run
// was rejected.
const std::filesystem::path Assets = std::filesystem::path(BREVOK_SOURCE_DIR) / "assets";
const std::filesystem::path ShippedPages = Assets / "balance" / "store";

template <class T>
T LoadShipped(const char* file) {
    // A parse failure is recorded with EXPECT because ASSERT would need a function returning void;
    // Load still runs on whatever json then holds.
    nlohmann::json json;
    EXPECT_TRUE(platform::Json::TryParseFile((Assets / "configs" / file).string(), json));
    // The ordered copy takes its key order from json, which keeps object keys sorted, so the order
    // in the file is not carried over.
    return T::Load(nlohmann::ordered_json(json), file);
}

// The enums are printed as integers, so expected texts depend on the enumerators' numeric values
// as well as on the field order used here.
std::string Describe(const ProductStoreItemData& item) {
    return fmt::format("{}/{}/{}/{}/{}", item.ItemId, item.Reward, static_cast<int>(item.CostType),
                       item.ProductId, static_cast<int>(item.BadgeType));
}
std::string Describe(const StoreItemData& item) {
    return fmt::format("{}/{}/{}/{}/{}", item.ItemId, item.Reward, static_cast<int>(item.CostType),
                       item.Price, static_cast<int>(item.BadgeType));
}
std::string Describe(const StoreBoosterItemData& item) {
    return fmt::format("{}/{}/{}/{}", item.ItemId, item.BoosterId, static_cast<int>(item.CostType),
                       item.Price);
}
std::string Describe(const ConsumablesStoreItemData& item) {
    return fmt::format("{}:{}", item.LevelNumber, Describe(item.Item));
}
// Every reward adds its own bracket, so a missing, added or reordered entry changes the text as
// surely as a changed number does.
std::string Describe(const DailySlotConfig& slot) {
    std::string text = fmt::format("{}/{}/{}", slot.ItemId, static_cast<int>(slot.CostType), slot.Price);
    for (const DailySlotRewardEntry& entry : slot.Rewards) {
        text += fmt::format(" [{} {} {} {}]", static_cast<int>(entry.RewardType), entry.Target, entry.Weight,
                            entry.Amount);
    }
    return text;
}
std::string Describe(const ExtraItemsGroupConfig& group) {
    std::string text = group.Id;
    for (const ExtraStoreItemData& item : group.Items) {
        text += fmt::format(" [{} {} {} {} {}]", static_cast<int>(item.RewardType), item.RewardId,
                            item.RewardAmount, static_cast<int>(item.CostType), item.CostValue);
    }
    return text;
}
// The overloads for single elements must stay above this template: argument-dependent lookup does
// not reach into the unnamed namespace, so just the ones declared before it are found.
template <class T>
std::vector<std::string> Describe(const std::vector<T>& items) {
    std::vector<std::string> texts;
    for (const T& item : items) {
        texts.push_back(Describe(item));
    }
    return texts;
}

// Flattens the groups in a fixed order, with the ads flag as the last element. A "|" closes each
// group, even an empty one, so an item that moves to the neighbouring group changes the result: a,
// |, | is not equal to |, a, |.
std::vector<std::string> DescribeAll(StoreItemsConfig& config, const ExtraItemsConfig& extra) {
    std::vector<std::vector<std::string>> groups = {Describe(config.StarterPacks().Items()),
                                                    Describe(config.DailySlots().Slots()),
                                                    Describe(config.Boosters().Items()),
                                                    Describe(config.HardPacks().Items()),
                                                    Describe(config.SoftPacks().Items()),
                                                    Describe(config.SupplyPacks().Items()),
                                                    Describe(config.SkipitPacks().Items()),
                                                    Describe(config.Consumables().Items()),
                                                    Describe(extra.Groups())};
    std::vector<std::string> all;
    for (auto& group : groups) {
        all.insert(all.end(), group.begin(), group.end());
        all.emplace_back("|");
    }
    all.push_back(extra.BadgeForItemsByAds() ? "ads badge" : "no ads badge");
    return all;
}

// GoogleTest builds a new fixture for each test, so the folder, the configs and the log start
// fresh there. Inside one test nothing is reset, so loops over cases restore what they changed
// themselves.
class StoreSheetTest : public ::testing::Test {
protected:
    StoreSheetTest() {
        // The iteration does not descend and copy_file throws on a directory, so ShippedPages has
        // to hold plain files. No "shipped" subfolder is made here; a test that needs the fallback
        // pages asks for them with WriteShipped.
        for (const auto& entry : std::filesystem::directory_iterator(ShippedPages)) {
            std::filesystem::copy_file(entry.path(), _folder.Path() / entry.path().filename());
        }
    }
    void Write(const std::string& page, const std::string& text) {
        // Opening the stream truncates the copied page, so text replaces it whole, header
        // included. The temporary stream closes at the end of the statement, which puts the text
        // on disk before Process reads it.
        std::ofstream(_folder.Path() / (page + ".csv")) << text;
    }
    // Puts the untouched page where the container looks for a replacement when it refuses the one
    // in the main folder. Repeated calls are fine: an existing directory is accepted and an
    // existing copy is overwritten.
    void WriteShipped(const std::string& page) {
        std::filesystem::create_directories(_folder.Path() / "shipped");
        std::filesystem::copy_file(ShippedPages / (page + ".csv"),
                                   _folder.Path() / "shipped" / (page + ".csv"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Fills a container from the folder and processes it; false when filling reported an error.
    bool Process(bool& processed) {
        // A new counter for each run keeps the errors of an earlier case from failing a later one.
        Quenby::BalanceSheets::CountingLogger counting(_logger);
        StoreSheetContainer container(counting);
        // The invariant culture keeps number parsing independent of the machine's regional
        // settings.
        container.Fill(_folder.Path(), platform::NumberCulture::Invariant());
        // Read before the early return, so a test can see the refused pages even when filling
        // failed.
        refusedPages = container.RefusedPages();
        // Returning here means no processor is run: the configs keep their items and processed
        // keeps the caller's value.
        if (counting.ErrorCount() > 0) {
            return false;
        }
        StoreCsvParserProcessor processor(storeItems, extraItems);
        processed = testing_support::ValueOf(processor.TryProcess(container));
        return true;
    }
    bool Process() {
        bool processed = false;
        // Folds both kinds of failure, an error while filling and a processor that stopped, into
        // one false. The call must stay on the left of &&, since it sets the flag read on the
        // right.
        return Process(processed) && processed;
    }

    testing_support::LogCapture log;
    testing_support::TempFolder _folder;
    Quenby::BalanceSheets::EngineSheetLogger _logger;
    StoreItemsConfig storeItems = LoadShipped<StoreItemsConfig>("store_items.json");
    ExtraItemsConfig extraItems = LoadShipped<ExtraItemsConfig>("extra_items.json");
    // Replaced by each Process run, so it describes the latest one; a test that uses the loader
    // directly does not update it.
    std::vector<std::string> refusedPages;
};

TEST_F(StoreSheetTest, TheShippedPagesHoldTheBuiltInItems) {
    const std::vector<std::string> builtIn = DescribeAll(storeItems, extraItems);
    // The configs are emptied after the snapshot, so the items compared below can come from the
    // pages alone. Without this, a page that delivered nothing would be hidden by the items loaded
    // from JSON.
    storeItems = StoreItemsConfig();
    extraItems = ExtraItemsConfig();

    EXPECT_TRUE(Process());

    EXPECT_EQ(DescribeAll(storeItems, extraItems), builtIn);
    EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
    EXPECT_TRUE(log.Errors().empty()) << testing::PrintToString(log.Errors());
}

TEST_F(StoreSheetTest, ConsumablesAreSortedByLevelAndARepeatedOrNonNumericLevelStopsTheProcessing) {
    struct Case {
        const char* ids[3];
        bool processed;
        std::vector<int> levels;
        const char* error;
    };
    // Rows 20, 1, 5 must come out as 1, 5, 20; sorting them as text would give 1, 20, 5. The
    // levels 1, 20, 60 are those of the shipped JSON, so both failing cases expect the consumables
    // to be left as loaded, without the good rows of the bad page.
    const Case cases[] = {
        {{"20", "1", "5"}, true, {1, 5, 20}, nullptr},
        {{"5", "1", "5"},
         false,
         {1, 20, 60},
         "ConsumablesStoreSheetParser->TryParseInternal: Duplicate level '5'"},
        {{"1", "five", "9"}, false, {1, 20, 60}, "level 'five' is not an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids[0] + std::string(",") + c.ids[1] + "," + c.ids[2]);
        log.Clear();
        // The first case replaces the consumables with its own, so without a reload the second
        // would find 1, 5, 20 instead of 1, 20, 60.
        storeItems = LoadShipped<StoreItemsConfig>("store_items.json");
        // The id is repeated in the product id, so level 5 gets p.5 and a row can be recognised
        // after sorting.
        Write("consumables",
              fmt::format("id,reward,cost.cost_type,cost.value,badge_type\n"
                          "{0},3,REAL,p.{0},NONE\n{1},3,REAL,p.{1},NONE\n{2},3,REAL,p.{2},NONE\n",
                          c.ids[0], c.ids[1], c.ids[2]));

        EXPECT_EQ(Process(), c.processed);

        std::vector<int> levels;
        for (const ConsumablesStoreItemData& item : storeItems.Consumables().Items()) {
            levels.push_back(item.LevelNumber);
        }
        EXPECT_EQ(levels, c.levels);
        if (c.error != nullptr) {
            EXPECT_EQ(log.Count(platform::LogLevel::Error, c.error), 1)
                << testing::PrintToString(log.Errors());
        } else {
            // The lowest level comes first and still has its own product, which shows that whole
            // rows were moved and not just their level numbers.
            EXPECT_EQ(storeItems.Consumables().Items().front().Item.ProductId, "p.1");
        }
    }
}

TEST_F(StoreSheetTest, DailySlotElementsAreCheckedAsTheyAreRead) {
    struct Case {
        const char* elements;
        const char* error;
    };
    // Each text fills eight columns: type, target, weight and amount for two rewards; four empty
    // ones mean no second reward. A reward of weight 0 may have amount 0, but one of weight 3 may
    // not. Weights -1 and 4 add up to a positive 3 and are still refused, so the sign is checked
    // for each reward. Targets must match the enum name exactly: neither "epic" nor "3" passes,
    // while a CONSUMABLE may leave its target empty.
    const Case cases[] = {
        {"SKIN_FRAGMENTS,EPIC,3,5,SKIN_FRAGMENTS,RARE,0,0", nullptr},
        {"SKIN_FRAGMENTS,EPIC,3,0,,,,", "Daily slot 'slot' active reward amount must be positive."},
        {"SKIN_FRAGMENTS,EPIC,0,5,CONSUMABLE,,0,2",
         "Daily slot 'slot' must have a positive total reward weight."},
        {"SKIN_FRAGMENTS,EPIC,-1,5,CONSUMABLE,,4,2", "Daily slot 'slot' reward weight cannot be negative."},
        {"SKIN_FRAGMENTS,epic,3,5,,,,", "Daily slot 'slot' has invalid SKIN_FRAGMENTS target 'epic'."},
        {"SKIN_FRAGMENTS,3,3,5,,,,", "Daily slot 'slot' has invalid SKIN_FRAGMENTS target '3'."},
        {"CONSUMABLE,,3,2,CONSUMABLE,PRODUCE_SPEED,1,1", nullptr},
        {"CONSUMABLE,produce_speed,3,2,,,,",
         "Daily slot 'slot' has invalid CONSUMABLE target 'produce_speed'."},
        {"SKIN,knight,3,1,,,,", "Daily slot 'slot' has unsupported reward type."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elements);
        log.Clear();
        Write("daily_slots",
              std::string(
                  "id,cost.cost_type,cost.value,elements[0].reward.reward_type,elements[0].reward.target,"
                  "elements[0].reward.weight,elements[0].reward.amount,elements[1].reward.reward_type,"
                  "elements[1].reward.target,elements[1].reward.weight,elements[1].reward.amount\n"
                  "slot,HARD,10,") +
                  c.elements + "\n");
        // Taken anew for each case, because an accepted case replaces the slots and the next
        // refused one must leave those, not the shipped ones.
        const std::vector<std::string> before = Describe(storeItems.DailySlots().Slots());

        const bool processed = Process();

        EXPECT_EQ(processed, c.error == nullptr);
        if (c.error == nullptr) {
            // ASSERT ends the test here if the list is empty, before element 0 is read.
            ASSERT_EQ(storeItems.DailySlots().Slots().size(), 1u);
            EXPECT_EQ(storeItems.DailySlots().Slots()[0].ItemId, "slot");
        } else {
            EXPECT_EQ(log.Count(platform::LogLevel::Error, c.error), 1)
                << testing::PrintToString(log.Errors());
            EXPECT_EQ(Describe(storeItems.DailySlots().Slots()), before);
        }
    }
}

TEST_F(StoreSheetTest, ARemotePageWithANegativeValueIsRefusedAndTheShippedItemsStay) {
    struct Case {
        const char* page;
        const char* text;
        const char* problem;
    };
    // Row numbers count the header, so the first data row is row 2. The second soft pack is valid,
    // yet its page is refused as a whole.
    const Case cases[] = {
        {"soft_packs",
         "id,reward,cost.cost_type,cost.value,badge_type\nsoft_pack_1,10,HARD,-20,NONE\nsoft_pack_2,30,HARD,"
         "50,NONE\n",
         "row 2 column 'cost.value': row 'soft_pack_1': -20 is below 0"},
        {"hard_packs",
         "id,reward,cost.cost_type,cost.value,badge_type\nhard_pack_1,-80,REAL,brevok.hard_80,NONE\n",
         "row 2 column 'reward': row 'hard_pack_1': -80 is below 0"},
        {"extra_items",
         "id,elements[0].reward.type,elements[0].reward.id,elements[0].reward.amount,elements[0].cost.cost_"
         "type,"
         "elements[0].cost.value\nHard,CURRENCY,Hard,-5,FREE,0\n",
         "row 2 column 'elements[0].reward.amount': row 'Hard': -5 is below 0"},
    };
    const std::vector<std::string> builtIn = DescribeAll(storeItems, extraItems);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        log.Clear();
        Write(c.page, c.text);
        // With this copy in place the refusal is logged as a warning instead of an error, so
        // Process goes on and returns true.
        WriteShipped(c.page);

        EXPECT_TRUE(Process());

        EXPECT_EQ(refusedPages, std::vector<std::string>{c.page});
        EXPECT_EQ(log.Count(platform::LogLevel::Warning, std::string(c.page) + ".csv: " + c.problem), 1)
            << testing::PrintToString(log.Warnings());
        EXPECT_EQ(DescribeAll(storeItems, extraItems), builtIn);
        // The good page is put back before the next case; otherwise it would be refused again and
        // refusedPages would hold two names instead of one.
        std::filesystem::copy_file(ShippedPages / (std::string(c.page) + ".csv"),
                                   _folder.Path() / (std::string(c.page) + ".csv"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

TEST_F(StoreSheetTest, WithoutAShippedPageANegativeValueRefusesTheWholeSheet) {
    Write("soft_packs", "id,reward,cost.cost_type,cost.value,badge_type\nsoft_pack_1,10,HARD,-20,NONE\n");
    // This page is valid and differs from the built-in items, so the final comparison would show
    // it if the sheet were applied in part.
    Write("hard_packs", "id,reward,cost.cost_type,cost.value,badge_type\nonly,1,REAL,p.only,NONE\n");
    const std::vector<std::string> builtIn = DescribeAll(storeItems, extraItems);
    StoreCsvParserProcessor processor(storeItems, extraItems);
    // The loader does the filling and the processing itself, so this test covers the path that
    // Process replaces with its own steps.
    Quenby::BalanceSheets::CsvSheetLoader<StoreSheetContainer, StoreCsvParserProcessor> loader(processor);

    EXPECT_FALSE(testing_support::ValueOf(loader.RunLoading(_folder.Path(), "", _logger)));

    EXPECT_EQ(DescribeAll(storeItems, extraItems), builtIn);
}

TEST_F(StoreSheetTest, AnEmptyPageKeepsItsGroupsItemsWhileTheOthersChange) {
    const std::vector<std::string> softPacks = Describe(storeItems.SoftPacks().Items());
    Write("hard_packs", "id,reward,cost.cost_type,cost.value,badge_type\ngems,99,REAL,p.gems,BEST\n");
    // A header without rows is no error: the group is skipped with a warning and the processing
    // goes on to the other pages.
    Write("soft_packs", "id,reward,cost.cost_type,cost.value,badge_type\n");

    EXPECT_TRUE(Process());

    // REAL is printed as 8 and BEST as 1, the numeric values of the enumerators.
    EXPECT_EQ(Describe(storeItems.HardPacks().Items()), std::vector<std::string>{"gems/99/8/p.gems/1"});
    EXPECT_EQ(Describe(storeItems.SoftPacks().Items()), softPacks);
    // The whole list is compared, so a warning about another page would fail the test too.
    EXPECT_EQ(log.Warnings(),
              std::vector<std::string>{
                  "BaseCurrencyStoreGroupParser->TryParseInternal: SoftPacksSheet is not valid"});
}

TEST_F(StoreSheetTest, OnlyTheFirstConfigRowSetsTheAdsBadge) {
    // The two rows disagree, so if the last row won, the flag would end up true.
    Write("config", "id,badge_for_extra_items_by_ads\nmain,false\nsecond,true\n");

    EXPECT_TRUE(Process());

    EXPECT_FALSE(extraItems.BadgeForItemsByAds());
}

}  // namespace
}  // namespace brevok::Store
