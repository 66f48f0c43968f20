// The inventory switches: content load and the sheet's first row.
#include <gtest/gtest.h>

#include "skins/inventory/InventoryConfig.h"
#include "support/LogCapture.h"

namespace brevok::Inventory {
namespace {

class QuietSheetLogger final : public Quenby::BalanceSheets::ISheetLogger {
public:
    void Log(Quenby::BalanceSheets::SheetLogLevel, std::string_view) override {}
    [[nodiscard]] bool IsEnabled(Quenby::BalanceSheets::SheetLogLevel) const override { return false; }
};

TEST(InventoryConfigTest, TheFirstSheetRowWinsAndAnEmptyPageKeepsTheContent) {
    testing_support::LogCapture log;
    InventoryConfig config = InventoryConfig::Load(
        nlohmann::ordered_json::parse(R"({"ads_mode": "SMART", "is_minishop_enabled": true, "bogus": 1})"),
        "inv.json");
    EXPECT_EQ(config.RemoteConfigData().AdsMode, EInventoryAdsMode::SMART);
    EXPECT_TRUE(log.AnyWarningContains("unknown member 'bogus'"));
    QuietSheetLogger logger;
    InventorySheetContainer empty(logger);
    InventoryCsvParserProcessor processor(config);

    platform::Task<bool> skipped = processor.TryProcess(empty);
    EXPECT_TRUE(skipped.IsCompleted());
    EXPECT_TRUE(config.RemoteConfigData().IsMinishopEnabled);
    EXPECT_TRUE(log.Has(platform::LogLevel::Info,
                        "BaseInventoryParserProcessor->TryProcess: Config sheet is not valid"));

    InventorySheetContainer sheet(logger);
    sheet.config = {{true, EInventoryAdsMode::ALWAYS, false, true},
                    {false, EInventoryAdsMode::NEVER, true, false}};
    platform::Task<bool> applied = processor.TryProcess(sheet);

    EXPECT_TRUE(applied.IsCompleted());
    InventoryRemoteConfigData expected;
    expected.SetupConfig(true, EInventoryAdsMode::ALWAYS, false, true);
    EXPECT_TRUE(config.RemoteConfigData().Equals(expected));
}

}  // namespace
}  // namespace brevok::Inventory
