/*
 * Checks the season calendar without a rig: when a season ends, which content it gets and when the
 * first one may start. Catalogue configs are built in memory, wrapped by a provider and handed to
 * the schedule, and times are passed in as arguments, so no clock is involved.
 */
#include <gtest/gtest.h>

#include "app/time/DateTimeExtensions.h"
#include "quests/battle_pass/season/BattlePassCatalogProvider.h"
#include "quests/battle_pass/season/BattlePassSchedule.h"
#include "quests/battle_pass/support/BattlePassRig.h"
#include "support/LogCapture.h"

namespace {

using namespace brevok::BattlePass;
using battle_pass_tests::CatalogSpec;
using battle_pass_tests::MakeCatalog;

app::DateTime Utc(int year, int month, int day, int hour = 0) {
    return app::DateTime::FromParts(year, month, day, hour, 0, 0, 0, app::DateTimeKind::Utc);
}

std::string Text(app::DateTime time) {
    return app::DateTimeExtensions::ToSerializableString(time);
}

TEST(BattlePassScheduleTest, SeasonsEndAfterTheirDaysOrAtTheNextMonth) {
    const struct {
        EBattlePassSeasonDurationType type;
        int days;
        app::DateTime start;
        const char* end;
    } cases[] = {
        {EBattlePassSeasonDurationType::UntilMonthEnd, 0, Utc(2026, 3, 15, 10), "2026-04-01 00:00:00Z"},
        {EBattlePassSeasonDurationType::Days, 28, Utc(2026, 3, 15, 10), "2026-04-12 10:00:00Z"},
        {EBattlePassSeasonDurationType::UntilMonthEnd, 0, Utc(2026, 12, 31, 23), "2027-01-01 00:00:00Z"},
    };
    for (const auto& c : cases) {
        // The anchor in January differs from the start times, which shows that the end is counted
        // from the actual start.
        const BattlePassSeasonDefinition definition("bp", "2026-01-01 00:00:00Z", 0, "p", c.type, c.days, {});

        EXPECT_EQ(Text(BattlePassSchedule::GetSeasonEndUtc(definition, c.start)), c.end);
    }
}

TEST(BattlePassScheduleTest, ContentRotatesWithTheSeasonNumber) {
    CatalogSpec spec;
    spec.bindings = 3;
    const BattlePassCatalogConfig config = MakeCatalog(spec);
    const BattlePassCatalogProvider catalog(config);
    const BattlePassSchedule schedule(catalog);

    // Content is picked by (number - 1) modulo 3, so season 4 returns to title_0 while its Number
    // stays 4.
    const char* expected[] = {"title_0", "title_1", "title_2", "title_0", "title_1"};
    for (int number = 1; number <= 5; ++number) {
        const BattlePassSeason season = schedule.CreateSeason(number, Utc(2026, 3, 15, 10));

        EXPECT_EQ(season.Number, number);
        EXPECT_EQ(season.TitleLocalizationKey, expected[number - 1]);
        // Cutting the six characters of title_ leaves the index, so title_2 must come with
        // progression p2. Title and progression rotate together.
        EXPECT_EQ(season.Progression->Id(), "p" + std::string(expected[number - 1]).substr(6));
        EXPECT_EQ(Text(season.EndUtc), "2026-04-12 10:00:00Z");
    }
}

TEST(BattlePassScheduleTest, TheFirstSeasonMayStartFromTheAnchorInstant) {
    CatalogSpec spec;
    spec.anchor = "2026-03-15 10:00:00Z";
    const BattlePassCatalogConfig config = MakeCatalog(spec);
    const BattlePassCatalogProvider catalog(config);
    const BattlePassSchedule schedule(catalog);

    // One tick early is refused and the exact instant is accepted, so the bound is inclusive.
    EXPECT_FALSE(
        schedule.CanStartSeason(app::DateTime(Utc(2026, 3, 15, 10).Ticks() - 1, app::DateTimeKind::Utc)));
    EXPECT_TRUE(schedule.CanStartSeason(Utc(2026, 3, 15, 10)));
}

TEST(BattlePassScheduleTest, AnEmptyCatalogueStartsNoSeason) {
    const BattlePassCatalogConfig config;
    testing_support::LogCapture quiet;
    const BattlePassCatalogProvider catalog(config);
    const BattlePassSchedule schedule(catalog);

    EXPECT_FALSE(catalog.HasActiveDefinition());
    // The date is far ahead on purpose: without a definition no passage of time allows a start.
    EXPECT_FALSE(schedule.CanStartSeason(Utc(2030, 1, 1)));
}

}  // namespace
