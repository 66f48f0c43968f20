/*
 * Feeds battle pass sheets to the parsing processor and checks the catalogue that comes out. The
 * fixture builds a small valid sheet in code; tests change a field or a page of it, run Process
 * and look at the shared catalogue. Three outcomes are told apart: true for a sheet that was
 * taken, false with a warning for an empty page, and a std::logic_error for faulty content.
 * Whatever the outcome, a refused sheet must leave the catalogue as it was. The last test runs the
 * real sheet from the assets folder through the same path.
 */
#include <gtest/gtest.h>

#include <BrevokSourceDir.h>
#include <filesystem>

#include <functional>
#include <stdexcept>
#include <string>

#include "app/balance/EngineSheetLogger.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/store/NumberCulture.h"
#include "quests/battle_pass/sheet/BattlePassSheetParsingProcessor.h"
#include "skins/support/GameEconomyRig.h"
#include "support/LogCapture.h"

namespace {

using brevok::BattlePass::BattlePassCatalogConfig;
using brevok::BattlePass::EBattlePassSeasonDurationType;
using brevok::BattlePass::BalanceSheets::CsvSheets::BattlePassCsvSheetParsingProcessor;
using brevok::BattlePass::BalanceSheets::Data::BattlePassSheetContainer;
using project::Rewards::ERewardType;

using Mutation = std::function<void(BattlePassSheetContainer&)>;

// Members are built in the order they are declared, which matters twice: _sheet is constructed
// with _logger, and _economy with _store, so each of these has to follow what it uses.
class BattlePassSheetParsingProcessorTest : public ::testing::Test {
protected:
    BattlePassSheetParsingProcessorTest() : _sheet(_logger) {
        // Rewards are checked against the economy, as the cases with SKIN and "Gems" show, so it
        // has to be running before a sheet is processed.
        _economy.Start();
        BattlePassSheetContainer::SeasonConfigRow config;
        config.Id = "bp";
        config.available_from_level = 2;
        config.timing = {"2026-01-01 00:00:00Z", 28};
        config.product_id = "battle_pass_premium";
        // Both contents use the same progression and the same endless reward; the title is what
        // tells them apart.
        config.elements = {{{"levels_a", "endless_a", "title_a"}}, {{"levels_a", "endless_a", "title_b"}}};
        _sheet.configs.push_back(config);
        BattlePassSheetContainer::ProgressionRow progression;
        progression.Id = "levels_a";
        // Levels count from 0 in the sheet. Row 0 needs 0 points and pays 10 Soft and 1 Hard; row
        // 2 needs 200 points and pays 30 Soft and 3 Hard. Each row costs 5 Hard.
        for (int i = 0; i < 3; ++i) {
            progression.elements.push_back(
                {i,
                 {i * 100, 5},
                 {{ERewardType::CURRENCY, "Soft", 10 * (i + 1)}, {ERewardType::CURRENCY, "Hard", i + 1}}});
        }
        _sheet.seasons.push_back(progression);
        _sheet.endless_rewards.push_back({"endless_a", {200, 0}, {ERewardType::CURRENCY, "Soft", 50}});
    }

    // Every call makes a new processor, so the catalogue is what carries over from one reading to
    // the next. Faulty content leaves as an exception, not as false.
    bool Process(const BattlePassSheetContainer& sheet) {
        BattlePassCsvSheetParsingProcessor processor(
            _catalog, _economy.Get<project::Rewards::RewardsEntitiesProvider>());
        return processor.Process(sheet);
    }

    Quenby::BalanceSheets::EngineSheetLogger _logger;
    platform::InMemorySettingsStore _store;
    skins_testing::GameEconomyRig _economy{_store};
    BattlePassCatalogConfig _catalog;
    BattlePassSheetContainer _sheet;
};

TEST_F(BattlePassSheetParsingProcessorTest, BuildsTheCatalogueFromAValidSheet) {
    ASSERT_TRUE(Process(_sheet));

    ASSERT_EQ(_catalog.Seasons().size(), 1u);
    const auto& season = _catalog.Seasons()[0];
    // The anchor is kept as the text from the sheet.
    EXPECT_EQ(season.AnchorUtc(), "2026-01-01 00:00:00Z");
    EXPECT_EQ(season.DurationType(), EBattlePassSeasonDurationType::Days);
    EXPECT_EQ(season.DurationDays(), 28);
    ASSERT_EQ(season.Contents().size(), 2u);
    EXPECT_EQ(season.Contents()[1].TitleLocalizationKey(), "title_b");
    // Three rows numbered 0 to 2 give a highest level of 3, because levels count from 1 once they
    // are in the catalogue.
    ASSERT_EQ(_catalog.Progressions()[0].MaxLevel(), 3);
    EXPECT_EQ(_catalog.Progressions()[0].Levels()[2].RequiredPoints(), 200);
    EXPECT_EQ(_catalog.Progressions()[0].Levels()[2].PremiumReward()->RewardId(), "Hard");
    EXPECT_EQ(_catalog.EndlessRewards()[0].RequiredPoints(), 200);
}

TEST_F(BattlePassSheetParsingProcessorTest, DurationZeroLastsUntilTheMonthEnds) {
    // The fixture's 28 gives a season counted in days; 0 is not a season without length but
    // selects the other duration type.
    _sheet.configs[0].timing.duration = 0;

    ASSERT_TRUE(Process(_sheet));

    EXPECT_EQ(_catalog.Seasons()[0].DurationType(), EBattlePassSeasonDurationType::UntilMonthEnd);
}

// Each fault refuses the whole sheet and leaves the catalogue as the first reading made it.
TEST_F(BattlePassSheetParsingProcessorTest, AFaultAnywhereRefusesTheWholeSheet) {
    // Each case breaks one thing in a copy of the valid sheet. Together they pin the rules: the
    // first level needs 0 points, points rise strictly from level to level, Hard prices are not
    // negative, ids match by exact case and are unique on their page, and an endless reward needs
    // at least 1 point.
    const struct {
        const char* name;
        // The change is made in place on the copy. A product of two spaces counts as blank, just
        // as an empty title does.
        Mutation mutate;
        // The whole error text. For a level out of place it names the number written in the row,
        // not the row's position: row 1 holding a 2 is reported as level 2.
        const char* message;
    } cases[] = {
        {"first level at 5 points", [](auto& s) { s.seasons[0].elements[0].unlock.points = 5; },
         "Battle Pass progression 'levels_a' has invalid level 0"},
        {"equal consecutive points", [](auto& s) { s.seasons[0].elements[2].unlock.points = 100; },
         "Battle Pass progression 'levels_a' has invalid level 2"},
        {"negative Hard", [](auto& s) { s.seasons[0].elements[1].unlock.Hard = -1; },
         "Battle Pass progression 'levels_a' has invalid level 1"},
        {"level out of place", [](auto& s) { s.seasons[0].elements[1].level = 2; },
         "Battle Pass progression 'levels_a' has invalid level 2"},
        {"anchor with T", [](auto& s) { s.configs[0].timing.anchor = "2026-01-01T00:00:00Z"; },
         "Battle Pass config 'bp' is invalid"},
        {"anchor without Z", [](auto& s) { s.configs[0].timing.anchor = "2026-01-01 00:00:00"; },
         "Battle Pass config 'bp' is invalid"},
        {"blank product", [](auto& s) { s.configs[0].product_id = "  "; },
         "Battle Pass config 'bp' is invalid"},
        {"progression id in other case",
         [](auto& s) { s.configs[0].elements[0].seasons.season_id = "Levels_A"; },
         "Battle Pass config 'bp' has invalid content at index 0"},
        {"blank title", [](auto& s) { s.configs[0].elements[1].seasons.title_loc = ""; },
         "Battle Pass config 'bp' has invalid content at index 1"},
        {"endless below 1 point", [](auto& s) { s.endless_rewards[0].unlock.points = 0; },
         "Battle Pass endless reward 'endless_a' is invalid"},
        {"duplicate progression id", [](auto& s) { s.seasons.push_back(s.seasons[0]); },
         "Battle Pass sheet page 'seasons' has the id 'levels_a' twice"},
        {"duplicate season id", [](auto& s) { s.configs.push_back(s.configs[0]); },
         "Battle Pass sheet page 'configs' has the id 'bp' twice"},
        {"reward the economy cannot make",
         [](auto& s) { s.seasons[0].elements[1].rewards.free.type = ERewardType::SKIN; },
         "Battle Pass progression 'levels_a' has invalid reward at level 1"},
        {"currency the economy lacks", [](auto& s) { s.seasons[0].elements[2].rewards.premium.id = "Gems"; },
         "Battle Pass progression 'levels_a' has invalid reward at level 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives every round a filled catalogue to protect. After the first round this is the same
        // balance again, which is accepted and changes nothing.
        ASSERT_TRUE(Process(_sheet));
        // The address is kept, not a copy, so that even a replacement by equal values could be
        // noticed.
        const auto* firstProgression = &_catalog.Progressions()[0];
        // The pages are copied one by one into a new container, so a mutation cannot leak into
        // _sheet and the next case.
        BattlePassSheetContainer broken(_logger);
        broken.configs = _sheet.configs;
        broken.seasons = _sheet.seasons;
        broken.endless_rewards = _sheet.endless_rewards;
        c.mutate(broken);
        testing_support::LogCapture quiet;

        try {
            Process(broken);
            // Reached only when Process returns normally; an empty page's false would count as a
            // failure here too, since these faults have to throw.
            ADD_FAILURE() << "the sheet was taken";
        } catch (const std::logic_error& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }

        EXPECT_EQ(&_catalog.Progressions()[0], firstProgression);
        EXPECT_TRUE(
            _catalog.HasSameBalance(_catalog.Seasons(), _catalog.Progressions(), _catalog.EndlessRewards()));
        // The first case writes 5 into this very field, so a half-applied sheet would show up
        // here.
        EXPECT_EQ(_catalog.Progressions()[0].Levels()[0].RequiredPoints(), 0);
        EXPECT_EQ(_catalog.Seasons().size(), 1u);
    }
}

TEST_F(BattlePassSheetParsingProcessorTest, TheSameSheetTwiceLeavesTheCatalogueAlone) {
    ASSERT_TRUE(Process(_sheet));
    // A pointer into the catalogue, because comparing values could not tell an untouched catalogue
    // from one rebuilt with the same numbers.
    const auto* level = &_catalog.Progressions()[0].Levels()[0];

    ASSERT_TRUE(Process(_sheet));

    EXPECT_EQ(&_catalog.Progressions()[0].Levels()[0], level);
}

TEST_F(BattlePassSheetParsingProcessorTest, AnEmptyPageIsRefusedWithoutAnError) {
    // One empty page out of three is enough to have the sheet refused.
    _sheet.endless_rewards.clear();
    testing_support::LogCapture log;

    EXPECT_FALSE(Process(_sheet));

    EXPECT_TRUE(log.AnyWarningContains("Battle Pass sheets are not valid"));
    // Nothing was processed before in this test, so the catalogue must still be empty, without the
    // two pages that did have rows.
    EXPECT_TRUE(_catalog.Seasons().empty());
}

// The shipped sheet: one definition of 30 levels whose two contents alternate, the premium track
// paying "Hard" and bigger packs where the free one pays "Soft" and single packs, one endless reward.
TEST_F(BattlePassSheetParsingProcessorTest, TheShippedSheetFillsTheCatalogueWithoutAWarning) {
    // Set up before the files are read, so warnings from filling the container count as well as
    // those from processing.
    testing_support::LogCapture log;
    BattlePassSheetContainer shipped(_logger);
    // The invariant culture keeps the reading of numbers independent of the machine's regional
    // settings.
    shipped.Fill(std::filesystem::path(BREVOK_SOURCE_DIR) / "assets" / "balance" / "battle_pass",
                 platform::NumberCulture::Invariant());

    ASSERT_TRUE(Process(shipped));

    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    ASSERT_EQ(_catalog.Seasons().size(), 1u);
    EXPECT_EQ(_catalog.Seasons()[0].Contents().size(), 2u);
    EXPECT_EQ(_catalog.Seasons()[0].DurationType(), EBattlePassSeasonDurationType::UntilMonthEnd);
    // Each of the two contents can have a progression of its own here, unlike in the fixture,
    // where both share one.
    ASSERT_EQ(_catalog.Progressions().size(), 2u);
    ASSERT_EQ(_catalog.EndlessRewards().size(), 1u);
    for (const auto& progression : _catalog.Progressions()) {
        SCOPED_TRACE(progression.Id());
        ASSERT_EQ(progression.MaxLevel(), 30);
        for (const auto& level : progression.Levels()) {
            // Both rewards are dereferenced without a check, so every level of the shipped sheet
            // has to carry one on each track.
            const auto& free = *level.FreeReward();
            const auto& premium = *level.PremiumReward();
            // The free reward's type picks the rule: a currency level must pay Soft against Hard,
            // and any other level must pay more on the premium track than on the free one.
            if (free.RewardType() == ERewardType::CURRENCY) {
                EXPECT_EQ(free.RewardId(), "Soft");
                EXPECT_EQ(premium.RewardId(), "Hard");
            } else {
                EXPECT_GT(premium.RewardAmount(), free.RewardAmount());
            }
        }
    }
}

}  // namespace
