// Owned bonus units: lazily stored amounts, earn and spend, corrupt saved values and the configs'
// content gaps.
#include <gtest/gtest.h>

#include "abilities/bonuses/BonusAmountService.h"
#include "abilities/bonuses/BonusConfigs.h"
#include "abilities/bonuses/BonusesSheetContainer.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/LogCapture.h"

namespace brevok::Bonuses {
namespace {

// _service is declared after _store because its initialiser uses it. Tests read _store directly to
// see what was really saved.
class BonusAmountServiceTest : public ::testing::Test {
protected:
    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    BonusAmountService _service{_store};
};

// The expected changes also show what stays silent: creating an amount and a refused spend
// announce nothing, while earning 3 and spending 3 announce 3 and then 0.
TEST_F(BonusAmountServiceTest, AmountsAreStoredOnlyWhenSetAndAnnounced) {
    std::vector<std::pair<EBonusType, int>> changes;
    _service.AmountChanged.Subscribe(
        [&](EBonusType type, int amount) { changes.emplace_back(type, amount); });

    EXPECT_EQ(_service.GetAmount(EBonusType::EXTRA_BASE), 0);
    EXPECT_FALSE(_store.HasKey("bonus.EXTRA_BASE"));
    EXPECT_EQ(_service.GetOrCreateAmount(EBonusType::EXTRA_BASE, 2), 2);
    // The start amount applies once; the stored 2 wins over the later 9.
    EXPECT_EQ(_service.GetOrCreateAmount(EBonusType::EXTRA_BASE, 9), 2);
    EXPECT_EQ(_service.Earn(EBonusType::MOVEMENT_SPEED, 3), 3);
    EXPECT_TRUE(_service.TrySpend(EBonusType::MOVEMENT_SPEED, 3));
    EXPECT_FALSE(_service.TrySpend(EBonusType::MOVEMENT_SPEED, 1));

    EXPECT_EQ(_store.GetInt("bonus.EXTRA_BASE"), 2);
    // The default of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(_store.GetInt("bonus.MOVEMENT_SPEED", -1), 0);
    EXPECT_EQ(changes, (std::vector<std::pair<EBonusType, int>>{{EBonusType::MOVEMENT_SPEED, 3},
                                                                {EBonusType::MOVEMENT_SPEED, 0}}));
}

// Covers two kinds of bad value, text under a number's key and a negative number, each logged
// once.
TEST_F(BonusAmountServiceTest, ACorruptSavedAmountIsLoggedAndReset) {
    _store.SetString("bonus.PRODUCE_SPEED", "lots");
    _store.SetInt("bonus.EXTRA_BASE", -4);

    EXPECT_EQ(_service.GetOrCreateAmount(EBonusType::PRODUCE_SPEED, 1), 1);
    // The bad -4 counts as 0, so earning 2 gives 2 and not -2.
    EXPECT_EQ(_service.Earn(EBonusType::EXTRA_BASE, 2), 2);

    EXPECT_EQ(_store.GetInt("bonus.PRODUCE_SPEED"), 1);
    EXPECT_EQ(_log.Count(platform::LogLevel::Error, "holds no valid amount"), 2);
}

// Only one of the three kinds is in the JSON, hence two errors. A missing kind still gets a
// config, whose opening level is the largest int.
TEST(BonusConfigsTest, AMissingKindIsReportedAndStaysLocked) {
    testing_support::LogCapture log;

    BonusConfigs configs = BonusConfigs::Load(
        nlohmann::ordered_json::parse(R"({"bonuses": [{"bonus_type": "EXTRA_BASE", "open_from_level": 3}]})"),
        "b.json");

    ASSERT_NE(configs.GetBonusConfig(EBonusType::MOVEMENT_SPEED), nullptr);
    EXPECT_EQ(configs.GetBonusConfig(EBonusType::MOVEMENT_SPEED)->OpenFromLevel(),
              std::numeric_limits<int>::max());
    EXPECT_EQ(configs.GetBonusConfig(EBonusType::EXTRA_BASE)->OpenFromLevel(), 3);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "no config for bonus"), 2);
}

// Satisfies the container's constructor and discards messages, since this test checks configs and
// not logging.
class QuietSheetLogger final : public Quenby::BalanceSheets::ISheetLogger {
public:
    void Log(Quenby::BalanceSheets::SheetLogLevel, std::string_view) override {}
    [[nodiscard]] bool IsEnabled(Quenby::BalanceSheets::SheetLogLevel) const override { return false; }
};

TEST(BonusesSheetTest, RowsReplaceTheirKindsConfig) {
    BonusConfigs configs = BonusConfigs::Load(nlohmann::ordered_json::parse(R"({"bonuses": [
        {"bonus_type": "EXTRA_BASE"}, {"bonus_type": "PRODUCE_SPEED"}, {"bonus_type": "MOVEMENT_SPEED"}]})"),
                                              "b");
    QuietSheetLogger logger;
    BonusesSheetContainer container(logger);
    // The fields are kind, opening level, modifier, start amount, tutorial flag and price;
    // BonusConfig's own data puts the modifier before the opening level.
    container.configs = {{EBonusType::PRODUCE_SPEED, 7, 1.5f, 2, true, 30}};
    BonusesCsvSheetParsingProcessor processor(configs);

    platform::Task<bool> processing = processor.TryProcess(container);

    // Nothing here drives a pending task, so processing has to finish within the call before the
    // configs can be read.
    ASSERT_TRUE(processing.IsCompleted());
    const BonusConfig& target = *configs.GetBonusConfig(EBonusType::PRODUCE_SPEED);
    EXPECT_EQ(target.OpenFromLevel(), 7);
    EXPECT_FLOAT_EQ(target.Modifier(), 1.5f);
    EXPECT_EQ(target.StartAmount(), 2);
    EXPECT_TRUE(target.IsTutorialEnabled());
    EXPECT_EQ(target.PriceInHard(), 30);
}

}  // namespace
}  // namespace brevok::Bonuses
