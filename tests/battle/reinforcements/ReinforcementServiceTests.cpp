// The air drops: their sizes for the bot buildings, how one drop is split into stacks, the order the
// targets are served in and a whole delivery with the real fighter spawner.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/buildings/Building.h"
#include "battle/core/BattleRandom.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/reinforcements/FightersReinforcement.h"
#include "battle/reinforcements/IReinforcementPopups.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "battle/reinforcements/ReinforcementTargetsSorter.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/stats/ColorPalette.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/support/FighterBattle.h"

namespace brevok::Gameplays::Reinforcements {
namespace {

using app::PlayerType;

// Takes the place of the real popup spawner and notes, for each ShowPlanes call, how many targets
// it got and whether dynamic planes were asked for. It reports success without showing anything,
// so deliveries run on with no popup present.
class RecordingPlanes final : public IReinforcementPopupSpawner {
public:
    IReinforcementOfferPopup* SpawnOfferPopup() override { return nullptr; }
    bool ShowPlanes(std::span<ReinforcementData> data, const ColorPalette&, bool dynamic) override {
        Shown.push_back({static_cast<int>(data.size()), dynamic});
        return true;
    }
    struct Show {
        int Targets = 0;
        bool Dynamic = false;
        // Lets a test compare the whole Shown list with an expected one in a single check.
        bool operator==(const Show&) const = default;
    };
    std::vector<Show> Shown;
};

// One building as a test describes it. Trailing fields may be left out, so {Player, 10} is a
// building with 10 population, no production, at the origin.
struct Placed {
    PlayerType Owner = PlayerType::Neutral;
    int Population = 0;
    float SpawnSpeed = 0.0f;
    glm::vec2 Position{0.0f, 0.0f};
};

// A FighterBattle whose buildings stand where the test says.
class ReinforcementServiceTest : public ::testing::Test {
protected:
    ReinforcementServiceTest()
        : _battle(false, [this](platform::di::Container& container) {
              container.BindInstance<IReinforcementPopupSpawner>(_planes);
              container.BindInterfacesAndSelfTo<ReinforcementService>().AsSingle();
          }) {
        // Copies the values out at the moment of the spawn. The fighter itself may change or be
        // gone by the time a test looks at the list.
        _spawned = _battle.Context.Resolve<FightersSpawner>().Spawned.Subscribe(
            [this](const FighterSpawnInfo& info) {
                Spawned.push_back({info.Owner, info.Spawner, info.Target, info.TheFighter->Amount()});
            });
    }
    ~ReinforcementServiceTest() override {
        // The handler writes into this fixture, so it is removed while all members are still
        // alive.
        _battle.Context.Resolve<FightersSpawner>().Spawned.Unsubscribe(_spawned);
    }

    // Builds a one-stage level from the descriptions and makes it the running level, replacing the
    // one before. The returned buildings are in the order of the descriptions, which lets tests
    // address them by index. They belong to the current level, so the span and its pointers must
    // not be used after another Play.
    std::span<Building* const> Play(const std::vector<Placed>& buildings) {
        LevelTemplate level;
        level.Name = "drops";
        LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
        for (const Placed& building : buildings) {
            LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
            // The entry is already in the list here, so the names start at b1.
            entry.Settings.Name = "b" + std::to_string(stage.Buildings.size());
            entry.Settings.Position = building.Position;
            entry.Settings.StartOwner = building.Owner;
            entry.Settings.PopulationStats.IsOverride = true;
            // The speed comes before the population here, the other way round than in Placed.
            entry.Settings.PopulationStats.Override = {building.SpawnSpeed, building.Population, 200};
            if (building.Owner == PlayerType::Player) {
                entry.Spawn = SpawnPoint::ESpawnType::Player;
            }
        }
        // Has to come before the assignment below, which replaces the level the controller was
        // given. The other way round the controller would still refer to the old one while
        // unloading.
        _battle.Context.LevelController.Unload();
        _battle.Level = _battle.Context.Resolve<LevelTemplateFactory>().Instantiate(level);
        int stageIndex = 0;
        _battle.Level->ChangeCurrentStage(stageIndex, 0);
        auto list = _battle.Level->CurrentBuildings();
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Owners are set between choosing the stage and loading the level, so they are in
            // place when the controller first sees the buildings. The shared index relies on the
            // stage keeping the order of its entries.
            list[i]->SetStartOwner(buildings[i].Owner);
        }
        _battle.Context.LevelController.Load(*_battle.Level);
        _battle.Level->StartCurrentStage();
        return _battle.Level->CurrentBuildings();
    }

    ReinforcementService& Service() { return _battle.Context.Resolve<ReinforcementService>(); }

    // A spawn as seen by the handler. Source is null for air drops, because no building sent them.
    struct Spawn {
        PlayerType Owner;
        Building* Source;
        Building* Target;
        int Amount;
    };
    std::vector<Spawn> Spawned;
    // Declared before _battle on purpose of lifetime: the container in _battle is bound to this
    // object, and members are destroyed in reverse order, so the planes outlive it. The same holds
    // for Spawned, which the spawn handler fills.
    RecordingPlanes _planes;
    battle_testing::FighterBattle _battle;
    platform::SubscriptionId _spawned = 0;
};

// The expected numbers fit a strength of population plus five times the spawn speed, multiplied by
// a factor for the rank and rounded down. With two bots, 10 + 5 = 15 gives half, 7, and 30 + 5 =
// 35 gives 1.4 times, 49. With four, the strengths 13, 15, 25 and 30 give 2 (a fifth), 7 (a half),
// 35 and 42 (1.4 times). A strong producer can so outrank its small population, and a building
// with no production counts by population alone.
TEST_F(ReinforcementServiceTest, DropsAreSizedByTheBotBuildingsRankWeakestFirst) {
    struct Case {
        const char* name;
        std::vector<Placed> buildings;
        std::vector<int> fighters;  // in drop-data order: weakest bot building first
    };
    const Case cases[] = {
        {"two bot buildings of 10 and 30 get 7 and 49",
         {{PlayerType::Player, 10, 1.0f}, {PlayerType::Third, 30, 1.0f}, {PlayerType::Second, 10, 1.0f}},
         {7, 49}},
        {"one bot building gets half its strength",
         {{PlayerType::Player, 10}, {PlayerType::Second, 10, 1.0f}},
         {7}},
        {"three or more: a fifth, a half, then 1.4 times",
         {{PlayerType::Second, 20, 1.0f},
          {PlayerType::Third, 3, 2.0f},
          {PlayerType::Fourth, 10, 1.0f},
          {PlayerType::Fifth, 30, 0.0f}},
         {2, 7, 35, 42}},
        {"neutral and own buildings get nothing",
         {{PlayerType::Player, 30, 1.0f}, {PlayerType::Neutral, 5, 0.0f}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces the level, so the data below is built afresh and its targets are used
        // only within this pass.
        std::span<Building* const> buildings = Play(c.buildings);
        std::vector<ReinforcementData> data;

        FightersReinforcement::CreateReinforcementData(buildings, data);

        std::vector<int> fighters;
        for (const ReinforcementData& entry : data) {
            fighters.push_back(entry.Fighters);
            EXPECT_TRUE(entry.Invincible);
            // Rests on the order of the enum: the bot owners have to come after Player.
            EXPECT_GT(entry.Target->Owner(), PlayerType::Player);
        }
        EXPECT_EQ(fighters, c.fighters);
    }
}

// Up to twenty fighters drop one per stack. Above that the total is divided by twenty and the
// remainder goes one each to the last stacks: 45 is 2 each with 5 left over, so fifteen stacks of
// 2 and five of 3. Zero or a negative number gives no stacks.
TEST(ReinforcementStacksTest, ADropIsSpreadOverAtMostTwentyStacksSmallerSharesFirst) {
    struct Case {
        int fighters;
        std::vector<int> stacks;
    };
    std::vector<int> fortyFive(15, 2);
    fortyFive.insert(fortyFive.end(), 5, 3);
    const Case cases[] = {
        {45, fortyFive},
        {7, std::vector<int>(7, 1)},
        {20, std::vector<int>(20, 1)},
        {21,
         [] {
             std::vector<int> stacks(19, 1);
             stacks.push_back(2);
             return stacks;
         }()},
        {0, {}},
        {-3, {}},
    };
    // Shared by all cases, so the split has to replace the old content: the case of 0 fighters
    // must end empty although twenty-one fighters were split just before it.
    std::vector<int> amounts;
    for (const Case& c : cases) {
        ReinforcementService::SplitIntoStacks(c.fighters, amounts);
        EXPECT_EQ(amounts, c.stacks) << c.fighters << " fighters";
    }
}

// The expected order fits lower y first, with the smaller x deciding between equals: (-2, 1) and
// (3, 1) share a row and both come before (0, 5).
TEST_F(ReinforcementServiceTest, TargetsAreServedFromTheBottomLeft) {
    std::span<Building* const> buildings = Play({{PlayerType::Second, 5, 0.0f, {0, 5}},
                                                 {PlayerType::Second, 5, 0.0f, {3, 1}},
                                                 {PlayerType::Second, 5, 0.0f, {-2, 1}}});
    std::vector<ReinforcementData> data{{buildings[0], 1}, {buildings[1], 1}, {buildings[2], 1}};

    Tools::ReinforcementTargetsSorter::SortBottomLeft(data);

    std::vector<glm::vec2> order;
    for (const ReinforcementData& entry : data) {
        order.push_back(entry.Target->Position2D());
    }
    EXPECT_EQ(order, (std::vector<glm::vec2>{{-2, 1}, {3, 1}, {0, 5}}));
}

// Follows one delivery through its timeline: planes shown at once, a start delay of about a
// second, the drop on the first target, the drop on the second shortly after, then an end delay
// before the callback. The step lengths below sit between these moments, so changing a delay in
// the service means changing them too.
TEST_F(ReinforcementServiceTest, ADeliveryDropsEveryStackOntoItsTargetAndCallsBackAfterTheDelays) {
    std::span<Building* const> buildings = Play({{PlayerType::Player, 10},
                                                 {PlayerType::Second, 5, 0.0f, {6, 6}},
                                                 {PlayerType::Third, 5, 0.0f, {6, 0}}});
    // Given with the upper target first, at (6, 6), so that the sort has something to change: the
    // one at (6, 0) has to move to the front.
    std::vector<ReinforcementData> data{{buildings[1], 45}, {buildings[2], 3}};
    int completions = 0;

    Service().CreateAndSendFighters(PlayerType::Player, data, true, [&] { ++completions; });

    EXPECT_EQ(_planes.Shown, (std::vector<RecordingPlanes::Show>{{2, false}}))
        << "two targets: the fixed planes";
    EXPECT_EQ(data[0].Target, buildings[2]) << "the caller's entries were sorted in place";
    _battle.Context.Step(1);
    EXPECT_TRUE(Spawned.empty()) << "nothing drops during the planes' start delay";
    // Long enough to pass the start delay but not to reach the second target, so only the three
    // single-fighter stacks of the lower building have landed.
    _battle.Context.Test().StepSeconds(1.05);
    ASSERT_EQ(Spawned.size(), 3u) << "the lower target first";
    for (const Spawn& spawn : Spawned) {
        EXPECT_EQ(spawn.Owner, PlayerType::Player);
        EXPECT_EQ(spawn.Source, nullptr);
        EXPECT_EQ(spawn.Target, buildings[2]);
        EXPECT_EQ(spawn.Amount, 1);
    }
    _battle.Context.Test().StepSeconds(0.1);
    // The 3 earlier stacks plus the 20 that 45 fighters are split into. The check stops the test
    // on a mismatch, which keeps the indexes below meaningful.
    ASSERT_EQ(Spawned.size(), 23u);
    int total = 0;
    for (std::size_t i = 3; i < Spawned.size(); ++i) {
        EXPECT_EQ(Spawned[i].Target, buildings[1]);
        // Entries 3 to 17 are the fifteen stacks of 2 and entries 18 to 22 the five stacks of 3,
        // so 30 + 15 = 45.
        EXPECT_EQ(Spawned[i].Amount, i < 18 ? 2 : 3);
        total += Spawned[i].Amount;
    }
    EXPECT_EQ(total, 45);
    EXPECT_EQ(completions, 0);
    _battle.Context.Test().StepSeconds(0.8);
    EXPECT_EQ(completions, 0) << "the end delay is a second";
    _battle.Context.Test().StepSeconds(0.3);
    EXPECT_EQ(completions, 1);
}

TEST_F(ReinforcementServiceTest, AFrozenBattleHoldsTheDeliveryAndOneTargetGetsTheDynamicPlanes) {
    std::span<Building* const> buildings = Play({{PlayerType::Player, 10}, {PlayerType::Second, 5}});
    int completions = 0;
    // Set before the delivery is sent, so its start delay already begins in frozen time.
    _battle.Context.Clock().SetTimeScale(0.0f);

    // The entry is a temporary that ends with this statement while the delivery goes on for about
    // two seconds, so the service has to work from its own copy.
    Service().CreateAndSendFighters(PlayerType::Player, ReinforcementData{buildings[1], 4}, true,
                                    [&] { ++completions; });
    // Longer than the whole delivery takes at normal speed, so an empty list shows that the delays
    // follow the scaled battle clock. The planes are still announced, since that happens when the
    // delivery is sent.
    _battle.Context.Test().StepSeconds(3.0);

    EXPECT_EQ(_planes.Shown, (std::vector<RecordingPlanes::Show>{{1, true}}));
    EXPECT_TRUE(Spawned.empty());
    _battle.Context.Clock().SetTimeScale(1.0f);
    // Covers both delays and the drop in one go. Four fighters make four stacks of one.
    _battle.Context.Test().StepSeconds(2.3);
    EXPECT_EQ(Spawned.size(), 4u);
    EXPECT_EQ(completions, 1);
}

TEST_F(ReinforcementServiceTest, ADestroyedLevelEndsADeliveryWithoutItsCallback) {
    std::span<Building* const> buildings = Play({{PlayerType::Player, 10}, {PlayerType::Second, 5}});
    int completions = 0;
    Service().CreateAndSendFighters(PlayerType::Player, ReinforcementData{buildings[1], 4}, false,
                                    [&] { ++completions; });

    // No frame has run since the delivery was sent, so the unload meets it inside its start delay,
    // before the first drop.
    _battle.Context.LevelController.Unload();
    _battle.Context.Test().StepSeconds(1.0);

    EXPECT_TRUE(Spawned.empty());
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace brevok::Gameplays::Reinforcements
