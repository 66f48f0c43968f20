/*
 * Checks that buildings keep their state in the rows of a shared BattleState and not in copies of
 * their own. Each case builds two buildings on one state, acts on the second and looks at its
 * building row and population row. Most cases act through the building and read the rows; the last
 * writes the rows and reads through the building. Afterwards the first building's rows must be as
 * they were, which catches a write to the wrong index.
 */
#include "battle/data/BattleState.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/stats/StatsController.h"
#include "battle/support/BattleTestContext.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

TEST(BattleStateTest, BuildingsAndPopulationsReadAndWriteTheirOwnRows) {
    struct Case {
        const char* name;
        // Gets the building, the state and the building's index, so that a case can change either
        // side.
        std::function<void(Building&, BattleState&, std::size_t)> act;
        // Sees the building and its two rows after the act and tells whether they agree with what
        // was done.
        std::function<bool(const Building&, const BuildingRow&, const PopulationRow&)> holds;
    };
    const Case cases[] = {
        {"an owner change writes both rows",
         [](Building& b, BattleState&, std::size_t) { b.ChangeOwnerByOccupy(PlayerType::Third); },
         [](const Building&, const BuildingRow& row, const PopulationRow& population) {
             return row.Owner == PlayerType::Third && population.Owner == PlayerType::Third;
         }},
        {"activation writes both rows",
         [](Building& b, BattleState&, std::size_t) { b.SetActiveState(true); },
         [](const Building&, const BuildingRow& row, const PopulationRow& population) {
             return row.IsActive && population.IsActive;
         }},
        {"a lock keeps the row inactive",
         [](Building& b, BattleState&, std::size_t) {
             b.SetLockedActiveState(true);
             // The lock is set first, so this activation has to be refused and the row must stay
             // inactive.
             b.SetActiveState(true);
         },
         [](const Building&, const BuildingRow& row, const PopulationRow&) {
             return row.IsLockedActive && !row.IsActive;
         }},
        {"selection and invincibility",
         [](Building& b, BattleState&, std::size_t) {
             b.SelectAsSource();
             b.SetBuildingEffectActive(EBuildingEffectType::LEADER_INVINCIBILITY, true);
         },
         [](const Building&, const BuildingRow& row, const PopulationRow&) {
             return row.IsSelected && row.IsInvincibilityActive;
         }},
        {"a whole removal takes the count and stamps the block",
         [](Building& b, BattleState&, std::size_t) { b.RemovePopulation(2); },
         [](const Building&, const BuildingRow&, const PopulationRow& population) {
             // The start count is 5, so removing 2 leaves 3. A timestamp of zero already counts as
             // stamped.
             return population.Count == 3 && population.LastBlockTimestamp >= 0.0;
         }},
        {"fractional damage stays in the row",
         [](Building& b, BattleState&, std::size_t) { b.RemovePopulation(0.5f); },
         [](const Building&, const BuildingRow&, const PopulationRow& population) {
             // Half a fighter is not enough to lower the count, so 5 stays and the 0.5 waits in
             // the row.
             return population.Count == 5 && population.FractionalDamage == 0.5f;
         }},
        {"the views read what is written to the rows",
         [](Building&, BattleState& state, std::size_t index) {
             // Written past the building's methods, so its getters can give these values only if
             // they read the rows.
             state.BuildingAt(index).Owner = PlayerType::Second;
             state.BuildingAt(index).Position = {4.0f, 2.0f};
             state.PopulationAt(index).Count = 7;
         },
         [](const Building& b, const BuildingRow&, const PopulationRow&) {
             return b.Owner() == PlayerType::Second && b.Position2D() == glm::vec2(4.0f, 2.0f) &&
                    b.CurrentPopulation() == 7 && b.GetPopulation().CurrentPopulation() == 7;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own context and state, so the acts cannot build on one another.
        battle_testing::BattleTestContext context;
        context.Start();
        // Declared before the buildings and so destroyed after them, because each of them is given
        // a pointer to it.
        BattleState state(2);
        std::vector<std::unique_ptr<Building>> buildings;
        for (int i = 0; i < 2; ++i) {
            BuildingSettings settings;
            settings.StartOwner = PlayerType::Player;
            // The buildings stand at x = 0 and x = 1, so their positions tell the two rows apart.
            settings.Position = {static_cast<float>(i), 0.0f};
            settings.PopulationStats.IsOverride = true;
            settings.PopulationStats.Override = {0.0f, 5, 50};
            buildings.push_back(std::make_unique<Building>(settings, context.Resolve<StatsController>(),
                                                           context.Resolve<BuildingsEventsBus>(),
                                                           context.BattleTime(), nullptr, nullptr, &state));
            buildings.back()->Start();
        }
        Building& second = *buildings[1];
        // The checks below read row 1, so the test ends here if the second building was given
        // another index.
        ASSERT_EQ(second.Index(), 1u);
        // Copies, not references: a reference would follow a stray write and compare the row with
        // itself.
        const BuildingRow firstBefore = state.BuildingAt(0);
        const PopulationRow firstPopulationBefore = state.PopulationAt(0);

        c.act(second, state, second.Index());

        EXPECT_TRUE(c.holds(second, state.BuildingAt(1), state.PopulationAt(1)));
        // The other building's rows are its own.
        EXPECT_EQ(state.BuildingAt(0).Owner, firstBefore.Owner);
        // The first building is left alone by every case, so a change in its row can come only
        // from an act on the second.
        EXPECT_EQ(state.BuildingAt(0).IsActive, firstBefore.IsActive);
        EXPECT_EQ(state.BuildingAt(0).Position, firstBefore.Position);
        EXPECT_EQ(state.PopulationAt(0).Count, firstPopulationBefore.Count);
        EXPECT_EQ(state.PopulationAt(0).FractionalDamage, firstPopulationBefore.FractionalDamage);
    }
}

}  // namespace
}  // namespace brevok::Gameplays
