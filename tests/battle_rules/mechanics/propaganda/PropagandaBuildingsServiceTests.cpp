// The propaganda rule on a real battle: its impact on the Spawn stat of linked buildings, read
// through the stats, as owners and populations change.
#include "battle_rules/mechanics/propaganda/PropagandaBuildingsService.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/types/EUpgradeType.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/stats/StatsController.h"
#include "battle/support/FighterBattle.h"
#include "battle_rules/mechanics/BattleMechanicsAssetInstaller.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/propaganda/PropagandaBuildingView.h"
#include "battle_rules/mechanics/propaganda/PropagandaBuildingsMechanicModuleInstaller.h"
#include "platform/tween/TweenManager.h"
#include "support/FrameStepper.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

using app::PlayerType;

// Gives each owner a colour that can be recognised by its red channel alone, so a test can tell
// whose palette a line received.
class OwnerColours final : public ISkinsManager {
public:
    OwnerColours() {
        for (int i = 0; i < 9; ++i) {
            // The largest index, 8, gives a red of 160, which still fits in a byte. RedOf must
            // keep the same formula, or the colour checks would compare unrelated values.
            _records[i].ColorPalette.Base.Color = {static_cast<std::uint8_t>(20 * i), 100, 200, 255};
        }
    }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] const PlayerColorSkinModel& GetColorDataByPlayer(PlayerType owner) override {
        // The owner's numeric value is the index, so it must stay below 9. The reference points
        // into this object and is valid as long as the object lives.
        return _records[static_cast<int>(owner)];
    }
    static std::uint8_t RedOf(PlayerType owner) { return static_cast<std::uint8_t>(20 * static_cast<int>(owner)); }

private:
    PlayerColorSkinModel _records[9];
};

// One building of a test stage; config names a propaganda config ("" for none), links name the
// linked buildings ("b1", "b2", ... in stage order).
struct Placed {
    // Left non-explicit and with defaults so that a stage can be written as a braced list, where
    // {PlayerType::Player} alone means a building of 10 without propaganda.
    Placed(PlayerType owner, int population = 10, std::string config = {}, std::vector<std::string> links = {})
        : Owner(owner), Population(population), Config(std::move(config)), Links(std::move(links)) {}

    PlayerType Owner;
    int Population;
    std::string Config;
    std::vector<std::string> Links;
};

// The percentage is signed: 20 means a factor of 1.2 and -20 a factor of 0.8.
PropagandaBuildingConfig Config(std::string id, float percentage, bool workAtZero = true) {
    PropagandaBuildingConfig config;
    config.Id = std::move(id);
    config.ImpactPercentage = percentage;
    config.WorkWhenPopulationIsZero = workAtZero;
    return config;
}

// Runs the real propaganda module inside a fighter battle. Tests place buildings with Play, change
// owners or populations, and read the result both from the Spawn stat and from the view.
class PropagandaBuildingsServiceTest : public ::testing::Test {
protected:
    PropagandaBuildingsServiceTest()
        : _battle(false, [this](platform::di::Container& container) {
              container.BindInstance<ISkinsManager>(_skins);
              container.BindInstance(_tweens);
              MechanicConfigsLibrary configs;
              // Buildings refer to these configs by id. The last one has the same 20 percent as
              // the first but stops working at a population of zero.
              configs.Propagandas = {Config("plus20", 20.0f), Config("minus20", -20.0f), Config("zero", 0.0f),
                                     Config("plus30", 30.0f), Config("plus50", 50.0f),
                                     Config("plus20AtZeroOff", 20.0f, false)};
              // Only the propaganda module is installed, so a Spawn factor other than 1 can be put
              // down to it, and the unload test can expect exactly one mechanic service.
              BattleMechanicsAssetInstaller(BattleMechanicsConfig{}, std::move(configs),
                                            {std::make_shared<PropagandaBuildingsMechanicModuleInstaller>()})
                  .InstallBindings(container);
          }) {}

    LevelInfo& Play(const std::vector<Placed>& buildings) {
        LevelTemplate level;
        level.Name = "propaganda";
        LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
        for (const Placed& placed : buildings) {
            LevelTemplate::BuildingEntry& entry = battle_testing::AddRowBuilding(stage, placed.Owner, placed.Population);
            // A building without a config gets no propaganda settings at all, which makes it at
            // most the target of a link.
            if (!placed.Config.empty()) {
                PropagandaCarrierSettings& propaganda = entry.Settings.Mechanics.Propaganda.emplace();
                propaganda.Config = placed.Config;
                propaganda.Links = placed.Links;
            }
        }
        // The owners are listed in the same order as the buildings of the stage.
        std::vector<PlayerType> owners;
        for (const Placed& placed : buildings) {
            owners.push_back(placed.Owner);
        }
        return battle_testing::PlayLevel(_battle.Context, _battle.Level, level, owners);
    }

    Building& At(int index) { return _battle.At(index); }
    // The building's Spawn stat over its owner's: what the building's own impacts multiply it by.
    float SpawnFactor(int index) {
        StatsController& stats = _battle.Context.Resolve<StatsController>();
        Building& building = At(index);
        // Dividing by the owner's stat cancels whatever applies to the owner as a whole, so 1
        // means that no impact sits on this building, whoever holds it.
        return stats.GetStat(building, app::EUpgradeType::Spawn) /
               stats.GetStat(building.Owner(), app::EUpgradeType::Spawn);
    }
    // The result of the lookup is dereferenced at once, so the index must be that of a building
    // that has a propaganda view.
    PropagandaBuildingView& ViewOf(int index) {
        return *_battle.Context.Resolve<BattleMechanicViews>().Find<PropagandaBuildingView>(At(index), true);
    }
    // The second index must be one of the first building's links, because only links have a line.
    const PropagandaConnectionView& LineTo(int from, int to) { return *ViewOf(from).Line(At(to)); }

    OwnerColours _skins;
    // The tween manager takes its loop from this stepper and not from the battle, so emblem
    // animation time stands still in these tests.
    testing_support::FrameStepper _tweenStepper;
    platform::TweenManager _tweens{_tweenStepper.Loop()};
    // Must stay the last member: the binding callback given to its constructor uses the skins and
    // the tween manager, which have to be constructed by then.
    battle_testing::FighterBattle _battle;
};

TEST_F(PropagandaBuildingsServiceTest, LinkedBuildingsOfTheSameOwnerOnlyProduceByThePercentage) {
    struct Case {
        std::string Config;
        float LinkedFactor;
    };
    // The factor is 1 plus the percentage over 100, so 50 gives 1.5. The zero case separates
    // working without effect from not working.
    const Case cases[] = {{"plus20", 1.2f}, {"minus20", 0.8f}, {"plus50", 1.5f}, {"zero", 1.0f}};
    for (const Case& c : cases) {
        // b1 works for the player; b2 is the player's and linked, b3 the bot's and linked, b4 Neutral
        // and linked, b5 the player's but not linked.
        Play({{PlayerType::Player, 10, c.Config, {"b2", "b3", "b4"}},
              {PlayerType::Player},
              {PlayerType::Second},
              {PlayerType::Neutral},
              {PlayerType::Player}});

        EXPECT_FLOAT_EQ(SpawnFactor(1), c.LinkedFactor) << c.Config;
        // Index 0 is the propaganda itself, which gains nothing from its own impact.
        for (int other : {0, 2, 3, 4}) {
            EXPECT_FLOAT_EQ(SpawnFactor(other), 1.0f) << c.Config << " b" << other + 1;
        }
        // A percentage of 0 still shows: the link lit and the emblem turning.
        EXPECT_TRUE(LineTo(0, 1).IsActive()) << c.Config;
        // The links to the bot's and the neutral building have lines, but these stay unlit. The
        // unlinked b5 has no line to ask for.
        EXPECT_FALSE(LineTo(0, 2).IsActive()) << c.Config;
        EXPECT_FALSE(LineTo(0, 3).IsActive()) << c.Config;
        EXPECT_EQ(LineTo(0, 1).ActiveLineColor().r, OwnerColours::RedOf(PlayerType::Player)) << c.Config;
        EXPECT_TRUE(ViewOf(0).IsAnimating()) << c.Config;
    }
}

TEST_F(PropagandaBuildingsServiceTest, TwoPropagandasOnOneBuildingMultiplyWhenBothAreItsOwners) {
    struct Case {
        PlayerType SecondPropagandaOwner;
        float Factor;
    };
    // Impacts multiply and do not add: 20 and 30 percent give 1.56, not 1.5. When the second
    // propaganda belongs to the bot, its link to the player's building counts for nothing and 1.2
    // remains.
    const Case cases[] = {{PlayerType::Player, 1.2f * 1.3f}, {PlayerType::Second, 1.2f}};
    for (const Case& c : cases) {
        Play({{PlayerType::Player, 10, "plus20", {"b3"}},
              {c.SecondPropagandaOwner, 10, "plus30", {"b3"}},
              {PlayerType::Player}});

        EXPECT_NEAR(SpawnFactor(2), c.Factor, 1e-5f) << static_cast<int>(c.SecondPropagandaOwner);
    }
}

TEST_F(PropagandaBuildingsServiceTest, ItWorksForWhoeverHoldsItInTheirColourAndNeverWhileNeutral) {
    // b2 is the player's, b3 the bot's; both linked to the propaganda b1.
    struct Step {
        PlayerType PropagandaOwner;
        float PlayerLinkFactor;
        float BotLinkFactor;
    };
    // The steps run on one battle, so each starts from the owner the previous one left. Going from
    // the bot to the player must move the impact from b3 to b2, and the final neutral step must
    // remove it.
    const Step steps[] = {
        {PlayerType::Neutral, 1.0f, 1.0f},
        {PlayerType::Second, 1.0f, 1.2f},
        {PlayerType::Player, 1.2f, 1.0f},
        {PlayerType::Neutral, 1.0f, 1.0f},
    };
    Play({{PlayerType::Neutral, 10, "plus20", {"b2", "b3"}}, {PlayerType::Player}, {PlayerType::Second}});
    for (const Step& step : steps) {
        At(0).ChangeOwnerByOccupy(step.PropagandaOwner);

        const std::string owner = std::to_string(static_cast<int>(step.PropagandaOwner));
        EXPECT_FLOAT_EQ(SpawnFactor(1), step.PlayerLinkFactor) << owner;
        EXPECT_FLOAT_EQ(SpawnFactor(2), step.BotLinkFactor) << owner;
        EXPECT_EQ(ViewOf(0).IsAnimating(), step.PropagandaOwner != PlayerType::Neutral) << owner;
        // The factor doubles as the expected state of the line. This works only because the
        // config's percentage is not zero.
        EXPECT_EQ(LineTo(0, 1).IsActive(), step.PlayerLinkFactor != 1.0f) << owner;
        EXPECT_EQ(LineTo(0, 2).IsActive(), step.BotLinkFactor != 1.0f) << owner;
        // The colour follows the owner even when the line is unlit, so the neutral steps expect
        // the neutral colour.
        EXPECT_EQ(LineTo(0, 1).ActiveLineColor().r, OwnerColours::RedOf(step.PropagandaOwner)) << owner;
    }
}

TEST_F(PropagandaBuildingsServiceTest, WithoutWorkingAtZeroItStopsAtAnEmptyPopulationAndStartsAgainAboveIt) {
    struct Case {
        std::string Config;
        float FactorAtZero;
    };
    // The second config is the control: the same 20 percent, but it goes on working at zero.
    const Case cases[] = {{"plus20AtZeroOff", 1.0f}, {"plus20", 1.2f}};
    for (const Case& c : cases) {
        Play({{PlayerType::Player, 3, c.Config, {"b2"}}, {PlayerType::Player}});
        ASSERT_FLOAT_EQ(SpawnFactor(1), 1.2f) << c.Config;

        // Removes exactly the starting population of 3, which brings the building to zero without
        // changing its owner.
        At(0).GetPopulation().Remove(3);
        EXPECT_FLOAT_EQ(SpawnFactor(1), c.FactorAtZero) << c.Config;
        EXPECT_EQ(ViewOf(0).IsAnimating(), c.FactorAtZero != 1.0f) << c.Config;

        // A single fighter is enough to start it again.
        At(0).GetPopulation().Add(1);
        EXPECT_FLOAT_EQ(SpawnFactor(1), 1.2f) << c.Config;
        EXPECT_TRUE(ViewOf(0).IsAnimating()) << c.Config;
    }
}

TEST_F(PropagandaBuildingsServiceTest, ALinkedBuildingGainsTheImpactWhenTakenByTheOwnerAndLosesItWhenLost) {
    struct Step {
        // A zero-based index, so the failure message adds 1 to get the building's name.
        int Building;
        PlayerType NewOwner;
        float LinkedFactor;
        float UnlinkedFactor;
    };
    // b2 is linked and the bot's at first; b3 is not linked.
    const Step steps[] = {
        {1, PlayerType::Player, 1.2f, 1.0f},
        {2, PlayerType::Player, 1.2f, 1.0f},
        {1, PlayerType::Third, 1.0f, 1.0f},
        {1, PlayerType::Player, 1.2f, 1.0f},
    };
    Play({{PlayerType::Player, 10, "plus20", {"b2"}}, {PlayerType::Second}, {PlayerType::Second}});
    for (const Step& step : steps) {
        At(step.Building).ChangeOwnerByOccupy(step.NewOwner);

        const std::string what = "b" + std::to_string(step.Building + 1) + " to " +
                                 std::to_string(static_cast<int>(step.NewOwner));
        EXPECT_FLOAT_EQ(SpawnFactor(1), step.LinkedFactor) << what;
        EXPECT_FLOAT_EQ(SpawnFactor(2), step.UnlinkedFactor) << what;
        EXPECT_EQ(LineTo(0, 1).IsActive(), step.LinkedFactor != 1.0f) << what;
    }
}

TEST_F(PropagandaBuildingsServiceTest, ALevelUnloadTakesTheImpactsBackAndDropsTheLines) {
    LevelInfo& level = Play({{PlayerType::Player, 10, "plus20", {"b2"}}, {PlayerType::Player}});
    // Confirms that the impact is there first; otherwise the factor of 1 after the unload would
    // prove nothing.
    ASSERT_FLOAT_EQ(SpawnFactor(1), 1.2f);
    std::vector<IBattleMechanicService*> services =
        _battle.Context.Container().ResolveAll<IBattleMechanicService>();
    // Stops the test here if the count differs, since the code below indexes the first service.
    ASSERT_EQ(services.size(), 1u);
    ASSERT_TRUE(services[0]->IsActive());

    // The service is told directly and the level itself is not torn down, so the buildings, their
    // stats and the view can still be read afterwards.
    services[0]->LevelUnloaded("propaganda", level);

    EXPECT_FALSE(services[0]->IsActive());
    EXPECT_FLOAT_EQ(SpawnFactor(1), 1.0f);
    EXPECT_EQ(ViewOf(0).LinesCount(), 0u);
    EXPECT_FALSE(ViewOf(0).IsAnimating());
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
