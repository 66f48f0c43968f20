// The first-place booster: one booster per call while the counter is at most the league (a player
// first in league 3 with the counter at 0 takes four over four calls, then none), the counter and
// the booster committed in one save, and a step taken even when no booster is placed.
#include <gtest/gtest.h>

#include "pvp/matches/leagues/PvpPlayerRewardsController.h"
#include "pvp/matches/support/PvpLeaderboardRig.h"
#include "services/analytics/events/BoostersAnalytics.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/boosters/BoostersRig.h"
#include "support/SaveCountingStore.h"

namespace brevok::Pvp {
namespace {

using Boosters::EBoosterPlacement;

// Grants first-place boosters against a persistent counter of the next league to reward, and
// checks the grant, its analytics and the way it is saved. A call needs place 0 and a counter no
// higher than the given league; it then moves the counter up by one and adds the booster if one is
// placed. The rewards, their counter and the inventory share a store of their own, apart from the
// rig's, so the save counts cover nothing but the grants.
class PvpPlayerRewardsControllerTest : public ::testing::Test {
protected:
    explicit PvpPlayerRewardsControllerTest(bool placed = true)
        : _placements(placed ? std::vector<Boosters::BoosterPlacementData>{{EBoosterPlacement::PVP_LEAGUE_COLLECT,
                                                                            "league_pack"}}
                             : std::vector<Boosters::BoosterPlacementData>{}) {}

    // The rig's action list can hold other actions as well, so just the take_reward ones are
    // counted.
    [[nodiscard]] std::size_t TakenRewards() const {
        std::size_t count = 0;
        for (const auto& event : _board.Actions()) {
            count += event.parameters.at("action") == "take_reward" ? 1 : 0;
        }
        return count;
    }

    testing::PvpLeaderboardRig _board;
    testing_support::SaveCountingStore _store;
    Boosters::BoosterConfigCollection _boosters{{boosters_testing::Booster("league_pack", 1, 1, {})},
                                                std::nullopt};
    Boosters::BoosterPlacementsConfig _placements;
    Boosters::BoosterConfigurator _configurator{_boosters, _placements};
    Boosters::BoosterInventoryService _inventory{_store};
    Dravik::Analytics::BoostersAnalytics _boostersAnalytics{_board.analytic};
    PvpPlayerRewardsData _data{_store};
    PvpPlayerRewardsController _rewards{_data,     _configurator, _inventory, _boostersAnalytics,
                                        _board.actions, _store};
};

class PvpPlayerRewardsControllerWithoutBoosterTest : public PvpPlayerRewardsControllerTest {
protected:
    // TEST_F builds its fixture with no arguments, so the variant without a placed booster needs a
    // class of its own.
    PvpPlayerRewardsControllerWithoutBoosterTest() : PvpPlayerRewardsControllerTest(false) {}
};

TEST_F(PvpPlayerRewardsControllerTest, AFirstPlaceInLeagueThreeCatchesUpOneBoosterPerCall) {
    struct Case {
        int league;
        int place;
        bool granted;
        int nextRewardedLeague;
    };
    // Place 1 is not first and changes nothing. Four calls in league 3 then move the counter from
    // 0 to 4, and the next is refused because 4 > 3. League 0 is refused for the same reason,
    // while league 4 passes with 4 <= 4 and leaves the counter at 5.
    const Case cases[] = {{3, 1, false, 0}, {3, 0, true, 1}, {3, 0, true, 2}, {3, 0, true, 3},
                          {3, 0, true, 4},  {3, 0, false, 4}, {0, 0, false, 4}, {4, 0, true, 5}};

    for (const Case& c : cases) {
        EXPECT_EQ(_rewards.TryApplyReward(c.league, c.place, "pvp_leaderboard"), c.granted)
            << c.league << " " << c.place << " at " << _data.NextRewardedLeague();
        EXPECT_EQ(_data.NextRewardedLeague(), c.nextRewardedLeague);
    }

    // Five of the eight calls were granted, and each must leave one booster, one action event and
    // one receive event.
    EXPECT_EQ(_inventory.GetAmount("league_pack"), 5);
    EXPECT_EQ(TakenRewards(), 5u);
    EXPECT_EQ(_board.Actions().back().parameters.at("league_name"), _board.rig.leagues.GetLeagueConfig(4).LocalizedName);
    const auto collected = _board.cloud.Named("item_receive");
    ASSERT_EQ(collected.size(), 5u);
    EXPECT_EQ(collected.back().parameters.at("id"), "league_pack");
    EXPECT_EQ(collected.back().parameters.at("placement"), "pvp_leaderboard");
}

TEST_F(PvpPlayerRewardsControllerTest, TheStepAndTheBoosterAreCommittedInOneSave) {
    int savedStep = -1;
    int savedBoosters = -1;
    // The hook looks at the store at the moment of saving. A fresh inventory service reads the
    // amount from there, so a booster held just in the memory of _inventory would not count.
    _store.onSave = [&] {
        savedStep = _store.GetInt(PvpPlayerRewardsData::Key, 0);
        savedBoosters = Boosters::BoosterInventoryService(_store).GetAmount("league_pack");
    };

    ASSERT_TRUE(_rewards.TryApplyReward(0, 0, "pvp_leaderboard"));

    // Two saves would leave a gap in which the counter had moved without its booster, or the other
    // way round.
    EXPECT_EQ(_store.saves, 1);
    EXPECT_EQ(savedStep, 1);
    EXPECT_EQ(savedBoosters, 1);
}

TEST_F(PvpPlayerRewardsControllerWithoutBoosterTest, AMissingBoosterStillTakesTheStep) {
    // False means that no booster was given, not that nothing happened: the counter still goes
    // from 0 to 1 and is saved. A repeat for league 0 would then be refused, as 1 > 0.
    EXPECT_FALSE(_rewards.TryApplyReward(0, 0, "pvp_leaderboard"));

    EXPECT_EQ(_data.NextRewardedLeague(), 1);
    EXPECT_EQ(_store.saves, 1);
    EXPECT_EQ(TakenRewards(), 0u);
    EXPECT_FALSE(_inventory.HasAny());
}

}  // namespace
}  // namespace brevok::Pvp
