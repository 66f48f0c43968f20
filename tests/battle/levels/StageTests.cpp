/*
 * Checks how a Stage hands its spawn points to the player and the bots. Make builds a stage of
 * neutral buildings with one point each, SelectSpawns draws the owners from a seeded BattleRandom,
 * and the tests then read the owners back in building order. Since the draw is random, the tests
 * run over many seeds and check rules that hold for each, such as the number of bots. The last
 * test uses the resulting owners to find the tutorial building.
 */
#include "battle/levels/Stage.h"

#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/buildings/Building.h"
#include "battle/core/BattleRandom.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/stats/StatsController.h"
#include "battle/support/BattleTestContext.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;
using Type = SpawnPoint::ESpawnType;

class StageTest : public ::testing::Test {
protected:
    void SetUp() override { _context.Start(); }

    // A stage of neutral buildings, one spawn point of each given type.
    std::unique_ptr<Stage> Make(const std::vector<Type>& types) {
        std::vector<std::unique_ptr<Building>> buildings;
        std::vector<SpawnPoint> spawns;
        for (std::size_t i = 0; i < types.size(); ++i) {
            BuildingSettings settings;
            // Buildings stand one unit apart on the x axis, so index i is at x = i and the nearest
            // neighbour can be told from the index.
            settings.Position = {static_cast<float>(i), 0.0f};
            buildings.push_back(std::make_unique<Building>(settings, _context.Resolve<StatsController>(),
                                                           _context.Resolve<BuildingsEventsBus>(),
                                                           _context.BattleTime(), nullptr, nullptr));
            // The point refers to the building itself. Buildings are held by unique_ptr, so their
            // addresses stay the same when the vector grows or is moved into the stage.
            spawns.emplace_back(types[i], *buildings.back());
        }
        return std::make_unique<Stage>(CameraSettings{}, false, std::move(buildings), std::move(spawns),
                                       nullptr);
    }

    // Takes the first count bots in their declared order. The count must not be larger than BOTS,
    // since the iterator is advanced without a check.
    static std::vector<PlayerType> Bots(int count) {
        const auto& bots = app::PlayerTypeExtensions::BOTS;
        return {bots.begin(), bots.begin() + count};
    }

    // Index i here matches the i-th type given to Make, which lets tests speak of a point by its
    // position.
    static std::vector<PlayerType> Owners(const Stage& stage) {
        std::vector<PlayerType> owners;
        for (const Building* building : stage.Buildings()) {
            owners.push_back(building->Owner());
        }
        return owners;
    }

    battle_testing::BattleTestContext _context;
};

TEST_F(StageTest, APlayerOrBotPointIsTheBotsOnlyWhenThePlayerPointCameFirst) {
    std::set<std::vector<PlayerType>> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        BattleRandom random(seed);
        // A fresh stage per seed, so owners from an earlier draw cannot carry over.
        auto stage = Make({Type::Player, Type::Bot, Type::Bot, Type::PlayerOrBot});

        stage->SelectSpawns(Bots(7), random);

        const std::vector<PlayerType> owners = Owners(*stage);
        EXPECT_EQ(owners[0], PlayerType::Player);
        std::multiset<PlayerType> bots;
        for (PlayerType owner : owners) {
            // Bots are the PlayerType values from Second upwards, so this leaves out both Neutral
            // and Player.
            if (owner >= PlayerType::Second) {
                bots.insert(owner);
            }
        }
        // The total is two bots with either fate of the last point. If that point becomes a bot,
        // one of the two Bot points gets none; if it becomes the player's, both Bot points are
        // filled. A multiset would also reveal a bot placed twice.
        EXPECT_EQ(bots, (std::multiset<PlayerType>{PlayerType::Second, PlayerType::Third}));
        // Keeps the distinct placements, so the check after the loop can ask whether both outcomes
        // occurred among the 40 seeds.
        seen.insert(owners);
    }
    // Both fates of the PlayerOrBot point occur.
    bool asPlayer = false;
    bool asBot = false;
    for (const auto& owners : seen) {
        asPlayer = asPlayer || owners[3] == PlayerType::Player;
        asBot = asBot || owners[3] >= PlayerType::Second;
    }
    EXPECT_TRUE(asPlayer);
    EXPECT_TRUE(asBot);
}

TEST_F(StageTest, SpawnSelectionByType) {
    struct Case {
        const char* name;
        std::vector<Type> types;
        int maxBots;
        int players;
        int bots;
    };
    // Columns after the types are the bots on offer, then the player and bot buildings expected.
    // With three Bot points and two bots, for example, two points are filled and one is left over.
    const std::vector<Case> cases = {
        {"two only-one points give the player one",
         {Type::PlayerButOnlyOnePoint, Type::PlayerButOnlyOnePoint},
         7,
         1,
         0},
        {"no bots leave bot points neutral", {Type::Player, Type::Bot, Type::Bot}, 0, 1, 0},
        {"several player points give several buildings", {Type::Player, Type::Player, Type::Bot}, 7, 2, 1},
        {"fewer bots than points", {Type::Player, Type::Bot, Type::Bot, Type::Bot}, 2, 1, 2},
        {"player or bot points share player and bots",
         {Type::PlayerOrBot, Type::PlayerOrBot, Type::PlayerOrBot},
         7,
         1,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counts have to hold whatever the draw, so each case is repeated with ten seeds.
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            BattleRandom random(seed);
            auto stage = Make(c.types);

            stage->SelectSpawns(Bots(c.maxBots), random);

            const std::vector<PlayerType> owners = Owners(*stage);
            EXPECT_EQ(std::count(owners.begin(), owners.end(), PlayerType::Player), c.players);
            EXPECT_EQ(std::count_if(owners.begin(), owners.end(),
                                    [](PlayerType p) { return p >= PlayerType::Second; }),
                      c.bots);
            std::set<PlayerType> distinctBots;
            for (PlayerType owner : owners) {
                if (owner >= PlayerType::Second) {
                    // insert reports false for a value already present, so this fails if one bot
                    // is given two buildings.
                    EXPECT_TRUE(distinctBots.insert(owner).second);
                }
            }
        }
    }
}

TEST_F(StageTest, TheSameSeedPlacesTheSameWay) {
    auto first = Make({Type::PlayerOrBot, Type::Bot, Type::PlayerOrBot, Type::Bot});
    auto second = Make({Type::PlayerOrBot, Type::Bot, Type::PlayerOrBot, Type::Bot});
    // Two generators with equal seeds are needed: sharing one would give the second stage the
    // numbers that follow the first stage's draw.
    BattleRandom a(99);
    BattleRandom b(99);

    first->SelectSpawns(Bots(3), a);
    second->SelectSpawns(Bots(3), b);

    EXPECT_EQ(Owners(*first), Owners(*second));
}

TEST_F(StageTest, TheTutorialBuildingIsTheNeutralNearestThePlayer) {
    auto stage = Make({Type::Player, Type::Bot, Type::Bot});
    BattleRandom random(1);
    // An empty bot list leaves both Bot points neutral. The player is then at x = 0 with neutral
    // buildings at 1 and 2, so index 1 is the nearest. Owners must be selected before the question
    // makes sense.
    stage->SelectSpawns({}, random);

    EXPECT_EQ(stage->GetNearestTutorialBuilding(), stage->Buildings()[1]);
    // The cast makes a state value that SetStartOwners does not handle; it must throw instead of
    // assigning owners.
    EXPECT_THROW(stage->SetStartOwners(static_cast<StageState>(3)), std::out_of_range);
}

}  // namespace
}  // namespace brevok::Gameplays
