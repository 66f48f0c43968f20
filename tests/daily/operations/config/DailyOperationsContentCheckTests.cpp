// The content check of daily operations names every gap the popup would stumble on, each once, and
// logs them only the first time it runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/objectives/CombatObjectivesVisualConfig.h"
#include "battle_rules/modifiers/BattleModifiersVisualConfig.h"
#include "daily/operations/config/DailyOperationsContentCheck.h"
#include "daily/operations/config/DailyOperationsRewardGiftBoxesConfig.h"
#include "daily/operations/support/DailyOperationsRig.h"
#include "support/LogCapture.h"

namespace {

using namespace daily_operations_testing;
using brevok::App::DailyOperations::Configs::DailyOperationsContentCheck;
using brevok::App::DailyOperations::Configs::DailyOperationsRewardGiftBoxesConfig;
using brevok::App::DailyOperations::Configs::GiftBoxData;
using brevok::Gameplays::CombatObjectivesVisualConfig;
using brevok::Gameplays::ObjectiveVisualData;
using brevok::Gameplays::BattleModifiers::BattleModifiersVisualConfig;
using brevok::Gameplays::BattleModifiers::ModifierVisualData;

// Only the type is filled in; the other fields keep their defaults, since these tests ask just
// whether an entry for the type exists.
CombatObjectivesVisualConfig Objectives(std::vector<ECombatObjectiveType> types) {
    std::vector<ObjectiveVisualData> entries;
    for (ECombatObjectiveType type : types) {
        ObjectiveVisualData entry;
        entry.ObjectiveType = type;
        entries.push_back(entry);
    }
    return CombatObjectivesVisualConfig(std::move(entries));
}

BattleModifiersVisualConfig Modifiers(std::vector<EBattleModifierType> types) {
    std::vector<ModifierVisualData> entries;
    for (EBattleModifierType type : types) {
        ModifierVisualData entry;
        entry.ModifierType = type;
        entries.push_back(entry);
    }
    return BattleModifiersVisualConfig(std::move(entries));
}

GiftBoxData Box() { return GiftBoxData{true, "images/ui/gift_closed.png", "images/ui/gift_open.png", {}}; }

// Starts from content that covers all of the rig's balance. A test swaps a member for a poorer
// one, so the gaps it finds come from that swap.
class DailyOperationsContentCheckTest : public ::testing::Test {
protected:
    DailyOperationsRig rig;
    // Boxes are matched to missions by position, counted from 1, so two boxes serve missions 1 and
    // 2.
    DailyOperationsRewardGiftBoxesConfig boxes{{Box(), Box()}};
    CombatObjectivesVisualConfig objectives = Objectives({ECombatObjectiveType::SKIRMISH, ECombatObjectiveType::DOMINATION,
                                                          ECombatObjectiveType::GOLD_RUSH, ECombatObjectiveType::CAPITAL});
    BattleModifiersVisualConfig modifiers =
        Modifiers({EBattleModifierType::CARNAGE, EBattleModifierType::FOG_OF_WAR, EBattleModifierType::BOMBS});

    // Searches the members as they are at the time of the call, so replacements must be made
    // before it.
    std::vector<std::string> Gaps() const {
        return DailyOperationsContentCheck::FindGaps(rig.config, boxes, objectives, modifiers);
    }
};

TEST_F(DailyOperationsContentCheckTest, CompleteContentHasNoGaps) {
    EXPECT_TRUE(Gaps().empty());
}

TEST_F(DailyOperationsContentCheckTest, EveryMissingPieceIsNamedWithItsIdOnce) {
    // With a single box left, mission 2 has none, and this shows up once for each of the two
    // operations.
    boxes = DailyOperationsRewardGiftBoxesConfig({Box()});
    objectives =
        Objectives({ECombatObjectiveType::SKIRMISH, ECombatObjectiveType::DOMINATION, ECombatObjectiveType::GOLD_RUSH});
    modifiers = Modifiers({EBattleModifierType::CARNAGE, EBattleModifierType::BOMBS});
    // Operation 2 adds two more gaps: a win rewards id that the rig does not define, and CAPITAL,
    // which the objectives above leave out.
    rig.config.OperationsConfig().SetBalance(
        {{1, {Mission(1, ECombatObjectiveType::SKIRMISH), Mission(2, ECombatObjectiveType::DOMINATION)}},
         {2, {Mission(1, ECombatObjectiveType::GOLD_RUSH, "missing"), Mission(2, ECombatObjectiveType::CAPITAL)}}});
    // CAPITAL is now used by a group as well as by a mission. Each place of use is reported
    // separately, so the same objective gives two gaps.
    rig.config.ObjectiveGroupsConfig().SetBalance({{"late", {ECombatObjectiveType::CAPITAL}}});

    const std::vector<std::string> gaps = Gaps();

    // Counts the gap texts that contain the part, so a result of 1 rules out both a missing gap
    // and a repeated one.
    const auto has = [&gaps](const std::string& part) {
        int found = 0;
        for (const std::string& gap : gaps) {
            found += gap.find(part) != std::string::npos ? 1 : 0;
        }
        return found;
    };
    EXPECT_EQ(has("operation 1 mission 2: DailyOperationsRewardGiftBoxesConfig"), 1);
    EXPECT_EQ(has("operation 2 mission 2: DailyOperationsRewardGiftBoxesConfig"), 1);
    EXPECT_EQ(has("operation 2 mission 1: win rewards missing"), 1);
    EXPECT_EQ(has("objective CAPITAL (operation 2 mission 2)"), 1);
    EXPECT_EQ(has("objective CAPITAL (objective group late)"), 1);
    EXPECT_EQ(has("modifier FOG_OF_WAR"), 1);
    // Two boxes, one rewards id, two uses of CAPITAL and one modifier make 6. The total catches
    // gaps that none of the searches above look for.
    EXPECT_EQ(gaps.size(), 6u);
}

TEST_F(DailyOperationsContentCheckTest, GapsAreLoggedOnTheFirstCheckOnly) {
    // Leaves out FOG_OF_WAR and BOMBS, which gives the two gaps expected below.
    modifiers = Modifiers({EBattleModifierType::CARNAGE});
    DailyOperationsContentCheck check(rig.config, boxes, objectives, modifiers);
    testing_support::LogCapture log;

    EXPECT_EQ(check.CheckOnce(), 2);
    // The second call still returns the count, although it must not log again; the two captured
    // errors below belong to the first call.
    EXPECT_EQ(check.CheckOnce(), 2);

    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& error : errors) {
        EXPECT_NE(error.find("DailyOperationsContentCheck->CheckOnce"), std::string::npos) << error;
    }
}

}  // namespace
