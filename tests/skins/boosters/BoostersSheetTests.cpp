// The boosters sheet over the definitions and placements: rows replace a booster's drops whole,
// unknown boosters and rows that cannot be taken are skipped with their booster id logged, and an
// empty placements page keeps the placements.
#include <gtest/gtest.h>

#include "app/balance/EngineSheetLogger.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoostersRig.h"
#include "skins/boosters/sheet/BoostersSheetParsingProcessor.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"

namespace brevok::Boosters {
namespace {

using boosters_testing::Booster;
using boosters_testing::Row;
using project::Rewards::ERewardType;
using Rewards = BoostersSheetContainer::BoosterRewardsRow;

// Packs one drop entry as a rewards row of the sheet carries it. Nothing is checked here, so the
// refusal test can build an amount range of 5 to 4 or a weight of -2 with it. Leaving out the last
// argument gives pity 0.
BoostersSheetContainer::Element Element(ERewardType type, std::string id, int min, int max, int weight, int pity = 0) {
    return {{type, std::move(id), {min, max}, weight, pity}};
}

class BoostersSheetTest : public ::testing::Test {
protected:
    // These are the asset values that the tests compare with: booster_1 gives 5 Soft, and the one
    // placement entry names booster_2. A value that survives a refused row or an empty page must
    // be one of these.
    BoostersSheetTest()
        : _collection({Booster("booster_1", 1, 1, {Row(ERewardType::CURRENCY, "Soft", 5, 5, 1)}),
                       Booster("booster_2", 2, 2, {Row(ERewardType::CURRENCY, "Hard", 1, 1, 1)})},
                      Booster("fallback", 1, 1, {Row(ERewardType::CURRENCY, "Soft", 1, 1, 1)})),
          _placements({{EBoosterPlacement::PVP_LEVEL_WIN, "booster_2"}}),
          _container(_logger) {}

    void Process() {
        BoostersCsvSheetParsingProcessor processor(_collection, _placements);
        // Success is expected from every pass, also from one with a refused or unknown row: such a
        // row is logged and does not fail the pass as a whole.
        EXPECT_TRUE(testing_support::ValueOf(processor.TryProcess(_container)));
    }
    // The lookup result is dereferenced at once, so pass only ids that the collection defines.
    const BoosterConfig& Config(std::string_view id) { return *_collection.FindBoosterConfig(id); }

    // Declared first, so it is listening before the other members are built and until they are
    // gone. The logger likewise has to stand before the container that is constructed with it.
    testing_support::LogCapture _log;
    Quenby::BalanceSheets::EngineSheetLogger _logger;
    BoosterConfigCollection _collection;
    BoosterPlacementsConfig _placements;
    BoostersSheetContainer _container;
};

TEST_F(BoostersSheetTest, ARowReplacesItsBoostersStyleRollsAndRowsWhole) {
    // Three outcomes in one page: booster_1 gets new values throughout, booster_2 gets an empty
    // reward list that must wipe its Hard row instead of keeping it, and the fallback's id matches
    // no definition.
    _container.rewards = {{"booster_1", "gold", {2, 3},
                           {Element(ERewardType::SKIN_FRAGMENTS, "RARE", 3, 5, 10, 1),
                            Element(ERewardType::CURRENCY, "Hard", 1, 2, 4)}},
                          {"booster_2", "blue", {1, 1}, {}},
                          {"fallback", "blue", {9, 9}, {}}};
    // The placement is listed twice on purpose. The lookup at the end must give the first entry,
    // booster_1, and not the second one.
    _container.placements = {{EBoosterPlacement::PVP_LEVEL_WIN, "booster_1"},
                             {EBoosterPlacement::PVP_LEVEL_WIN, "booster_2"}};

    Process();

    const BoosterConfig& first = Config("booster_1");
    EXPECT_EQ(first.StyleId(), "gold");
    EXPECT_EQ(first.DropsData().RollsCountRange().min, 2);
    ASSERT_EQ(first.DropsData().Rewards().size(), 2u);
    EXPECT_EQ(first.DropsData().Rewards()[0].RewardId(), "RARE");
    EXPECT_EQ(first.DropsData().Rewards()[0].PityTimer(), 1);
    EXPECT_EQ(first.DropsData().Rewards()[1].AmountRange().max, 2);
    EXPECT_TRUE(Config("booster_2").DropsData().Rewards().empty());
    // The fallback definition is never filled: its row is a booster without a definition.
    EXPECT_EQ(_collection.GetBoosterConfig("fallback_x")->DropsData().RollsCountRange().min, 1);
    ASSERT_FALSE(_log.Warnings().empty());
    EXPECT_NE(_log.Warnings().front().find("BoosterConfig not found for id: fallback"), std::string::npos);
    const BoosterConfig* byPlacement = nullptr;
    ASSERT_TRUE(BoosterConfigurator(_collection, _placements)
                    .TryGetBoosterConfigByPlacement(EBoosterPlacement::PVP_LEVEL_WIN, byPlacement));
    EXPECT_EQ(byPlacement->Id(), "booster_1");
}

TEST_F(BoostersSheetTest, RowsThatCannotBeTakenAreRefusedWithTheirBoosterIdAndKeepTheAssetValues) {
    struct Case {
        const char* name;
        Rewards row;
    };
    // Each row breaks one rule. In the last one both rewards have pity 1, so both are due on every
    // open, while the minimum of 1 roll has room for only one of them.
    const Case cases[] = {
        {"an amount minimum above its maximum",
         {"booster_1", "gold", {1, 1}, {Element(ERewardType::CURRENCY, "Soft", 5, 4, 1)}}},
        {"an amount minimum below 0", {"booster_1", "gold", {1, 1}, {Element(ERewardType::CURRENCY, "Soft", -1, 4, 1)}}},
        {"a negative weight", {"booster_1", "gold", {1, 1}, {Element(ERewardType::CURRENCY, "Soft", 1, 4, -2)}}},
        {"fewer minimum rolls than guaranteed rows",
         {"booster_1", "gold", {1, 3},
          {Element(ERewardType::CURRENCY, "Soft", 1, 1, 0, 1), Element(ERewardType::CURRENCY, "Hard", 1, 1, 0, 1)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The error count below is per case, so errors from the case before must go.
        _log.Clear();
        // The good row stands after the bad one, which shows that a refusal does not end the pass.
        // The collection is shared by the cases, so booster_2 already has its 3 rolls from the
        // first case on.
        _container.rewards = {c.row, {"booster_2", "gold", {3, 3}, {}}};

        Process();

        const BoosterConfig& refused = Config("booster_1");
        // The row's style gold is valid in itself, yet blue stays: a refusal covers the whole row.
        // In the first case the row's own minimum is also 5, so there the style is what tells a
        // refusal from a partial write.
        EXPECT_EQ(refused.StyleId(), "blue");
        ASSERT_EQ(refused.DropsData().Rewards().size(), 1u);
        EXPECT_EQ(refused.DropsData().Rewards()[0].AmountRange().min, 5);
        EXPECT_EQ(Config("booster_2").DropsData().RollsCountRange().min, 3);
        ASSERT_EQ(_log.Errors().size(), 1u);
        EXPECT_NE(_log.Errors().front().find("booster_1"), std::string::npos) << _log.Errors().front();
    }
}

TEST_F(BoostersSheetTest, EmptyPagesKeepTheConfigs) {
    // No page is filled here, so the rewards page is empty as well as the placements page, and
    // both configs must come through unchanged.
    Process();

    EXPECT_EQ(Config("booster_1").DropsData().Rewards()[0].RewardId(), "Soft");
    ASSERT_EQ(_placements.PlacementsData().size(), 1u);
    EXPECT_EQ(_placements.PlacementsData()[0].BoosterId(), "booster_2");
}

}  // namespace
}  // namespace brevok::Boosters
