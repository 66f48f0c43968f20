// The inventory switches: content load and the sheet's first row.
#include <gtest/gtest.h>

#include "skins/inventory/InventoryConfig.h"

#include <fstream>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace brevok::Inventory {
namespace {

// Checks how the inventory switches are read from JSON content through InventoryConfig::Load and
// from a sheet page through InventorySheetContainer. InventoryCsvParserProcessor then writes the
// page into the config it was given: the first row replaces what the JSON set, and an empty page
// changes nothing. An ads mode that is not recognised is reported with its source and falls back
// to NEVER in JSON but to NONE in a sheet row.
class QuietSheetLogger final : public Quenby::BalanceSheets::ISheetLogger {
public:
    void Log(Quenby::BalanceSheets::SheetLogLevel level, std::string_view message) override {
        // Keeps errors and anything above them. The message is only a view, so it is copied into
        // the list.
        if (level >= Quenby::BalanceSheets::SheetLogLevel::Error) {
            errors.emplace_back(message);
        }
    }
    // Answers false for all levels, yet Log still records errors, so a test sees those that are
    // sent without asking first.
    [[nodiscard]] bool IsEnabled(Quenby::BalanceSheets::SheetLogLevel) const override { return false; }
    std::vector<std::string> errors;
};

TEST(InventoryConfigTest, TheFirstSheetRowWinsAndAnEmptyPageKeepsTheContent) {
    testing_support::LogCapture log;
    // The unknown member costs only a warning; the known ones beside it are still taken.
    InventoryConfig config = InventoryConfig::Load(
        nlohmann::ordered_json::parse(R"({"ads_mode": "SMART", "is_minishop_enabled": true, "bogus": 1})"),
        "inv.json");
    EXPECT_EQ(config.RemoteConfigData().AdsMode, EInventoryAdsMode::SMART);
    EXPECT_TRUE(log.AnyWarningContains("unknown member 'bogus'"));
    QuietSheetLogger logger;
    InventorySheetContainer empty(logger);
    InventoryCsvParserProcessor processor(config);

    platform::Task<bool> skipped = processor.TryProcess(empty);
    // The task is complete on return, so the test needs no frame loop to finish it.
    EXPECT_TRUE(skipped.IsCompleted());
    EXPECT_TRUE(config.RemoteConfigData().IsMinishopEnabled);
    EXPECT_TRUE(log.Has(platform::LogLevel::Info,
                        "BaseInventoryParserProcessor->TryProcess: Config sheet is not valid"));

    InventorySheetContainer sheet(logger);
    // The rows differ in every column, so taking the second one, or mixing the two, fails the
    // comparison. The first also differs from the JSON, which had SMART and the minishop on.
    sheet.config = {{true, EInventoryAdsMode::ALWAYS, false, true},
                    {false, EInventoryAdsMode::NEVER, true, false}};
    platform::Task<bool> applied = processor.TryProcess(sheet);

    EXPECT_TRUE(applied.IsCompleted());
    InventoryRemoteConfigData expected;
    expected.SetupConfig(true, EInventoryAdsMode::ALWAYS, false, true);
    EXPECT_TRUE(config.RemoteConfigData().Equals(expected));
}

TEST(InventoryConfigTest, AnAdsModeOutsideTheModesIsLoggedWithItsSourceAndNoModeIsTakenFromIt) {
    struct Case {
        const char* json;
        EInventoryAdsMode mode;
        const char* warning;
    };
    // A valid name, a text that names no mode, and a number where text is expected; the last two
    // give different warnings but both end at NEVER.
    const Case cases[] = {
        {R"({"ads_mode": "ALWAYS"})", EInventoryAdsMode::ALWAYS, nullptr},
        {R"({"ads_mode": "SOMETIMES"})", EInventoryAdsMode::NEVER,
         "InventoryConfig->Load: inv.json: unknown ads_mode 'SOMETIMES'; NEVER kept"},
        {R"({"ads_mode": 25})", EInventoryAdsMode::NEVER, "'ads_mode' has the wrong type; default kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh capture for each case keeps one case's warnings out of the next.
        testing_support::LogCapture log;

        const InventoryConfig config =
            InventoryConfig::Load(nlohmann::ordered_json::parse(c.json), "inv.json");

        EXPECT_EQ(config.RemoteConfigData().AdsMode, c.mode);
        if (c.warning != nullptr) {
            EXPECT_TRUE(log.AnyWarningContains(c.warning));
            EXPECT_TRUE(log.AnyWarningContains("inv.json"));
        } else {
            EXPECT_TRUE(log.Warnings().empty());
        }
    }

    // On the sheet's page the cell is refused with its file, row and column; the row keeps NONE.
    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Fill reads it.
    std::ofstream(folder.Path() / "config.csv") << "enable_notifier_on_ads,ads_mode,is_minishop_enabled,is_"
                                                   "supply_currency_enabled\nfalse,15,true,false\n";
    QuietSheetLogger logger;
    InventorySheetContainer sheet(logger);

    sheet.Fill(folder.Path(), platform::NumberCulture::Invariant());

    // The bad cell does not cost the page its row; the assertion also guards the index below.
    ASSERT_EQ(sheet.config.size(), 1u);
    EXPECT_EQ(sheet.config[0].ads_mode, EInventoryAdsMode::NONE);
    ASSERT_EQ(logger.errors.size(), 1u);
    EXPECT_NE(logger.errors[0].find("config.csv"), std::string::npos);
    // Rows are counted with the header as row 1, so the first row of data is row 2.
    EXPECT_NE(logger.errors[0].find("row 2 column 'ads_mode'"), std::string::npos);
}

}  // namespace
}  // namespace brevok::Inventory
