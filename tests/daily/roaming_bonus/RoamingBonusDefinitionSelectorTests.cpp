/*
 * Checks the order in which the selector hands out the configured reward groups, and that the
 * order survives a restart. The rig configures groups A, B and C; each Take uses up one id of the
 * current round, and the ids still to come are saved under ids_to_show. Tests build their own rig,
 * and after Restart they fetch the selector again so that it continues from the saved text.
 */
#include "daily/roaming_bonus/state/RoamingBonusDefinitionSelector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "daily/roaming_bonus/support/RoamingBonusRig.h"

namespace brevok::RoamingBonus {
namespace {

// Dereferences the result of Take without a check, so use it only while at least one group is
// configured.
std::vector<std::string> Take(RoamingBonusDefinitionSelector& selector, int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back(selector.Take()->Id());
    }
    return ids;
}

TEST(RoamingBonusDefinitionSelectorTest, TwoRoundsInConfigurationOrderThenShuffledRounds) {
    testing::RoamingBonusRig rig;
    auto& selector = rig.Get<RoamingBonusDefinitionSelector>();

    const std::vector<std::string> firstSix = Take(selector, 6);
    std::vector<std::string> third = Take(selector, 3);

    EXPECT_EQ(firstSix, (std::vector<std::string>{"A", "B", "C", "A", "B", "C"}));
    // A shuffled round moves every group, and still offers each once.
    EXPECT_NE(third, (std::vector<std::string>{"A", "B", "C"}));
    // Sorting destroys the order, so it has to come after the check that the round was shuffled.
    std::sort(third.begin(), third.end());
    EXPECT_EQ(third, (std::vector<std::string>{"A", "B", "C"}));
}

TEST(RoamingBonusDefinitionSelectorTest, TheSavedQueueGoesOnAfterARestartAndDropsUnknownIds) {
    testing::RoamingBonusRig rig;
    EXPECT_EQ(Take(rig.Get<RoamingBonusDefinitionSelector>(), 2), (std::vector<std::string>{"A", "B"}));
    // Two of the round's three ids are taken, so only C is left to save.
    EXPECT_EQ(rig.Saved("ids_to_show"), R"({"Items":["C"]})");

    rig.Restart();
    EXPECT_EQ(rig.Get<RoamingBonusDefinitionSelector>().Take()->Id(), "C");

    // A group removed from the configuration: its saved id is skipped.
    rig.store.SetString("roaming_bonus.ids_to_show", R"({"Items":["gone","B"]})");
    rig.Restart();
    EXPECT_EQ(rig.Get<RoamingBonusDefinitionSelector>().Take()->Id(), "B");
}

TEST(RoamingBonusDefinitionSelectorTest, NoConfiguredGroupTakesNothing) {
    testing::RoamingBonusRig rig;
    rig.groups.Setup({});
    rig.Restart();

    EXPECT_FALSE(rig.Get<RoamingBonusDefinitionSelector>().Take().has_value());
}

}  // namespace
}  // namespace brevok::RoamingBonus
