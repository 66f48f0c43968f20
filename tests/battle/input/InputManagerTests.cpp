// The battle's touch input on a row of real buildings: presses, rests that add or drop sources,
// releases that send through the wave spawner, fingers that do not count, and the send-half toggle.
#include "battle/input/InputManager.h"

#include <algorithm>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/input/TargetArrow.h"
#include "battle/partial_move/PartialMoveController.h"
#include "battle/state/GameplayStateController.h"
#include "battle/support/InputBattle.h"
#include "battle/waves/FightersWaveSpawner.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;
using battle_testing::InputBattle;
using battle_testing::SceneBuilding;
using Dravik::Vibrations::EVibrationId;

// One send as the input manager announces it: a release with two sources gives a single entry that
// lists both. The sources are copied because the span handed to the listener only views them,
// while the pointers stay good as long as the rig's battle lives.
struct Sent {
    std::vector<Building*> sources;
    Building* target = nullptr;
};

class InputManagerTest : public ::testing::Test {
protected:
    // Own A (0), own B (1), enemy C (2), neutral D (3), 6 units apart.
    void Play(std::vector<SceneBuilding> buildings = {{PlayerType::Player, 20},
                                                      {PlayerType::Player, 20},
                                                      {PlayerType::Second, 5},
                                                      {PlayerType::Neutral, 5}}) {
        _rig.Battle.Play(buildings);
        _sentSubscription =
            _rig.Input().FightersSent.Subscribe([this](std::span<Building* const> sources, Building& target) {
                sent.push_back({{sources.begin(), sources.end()}, &target});
            });
        _rig.Battle.Context.Resolve<BuildingsEventsBus>().FightersSent.Subscribe(
            [this](Building&, Building&, int amount) { amounts.push_back(amount); });
        _rig.Step(1);
    }

    // Counts from the beginning of the battle, so a test has to take the number before its action
    // and compare with that number plus one.
    int LightTicks() const {
        return static_cast<int>(std::count(_rig.Devices.haptics.played.begin(),
                                           _rig.Devices.haptics.played.end(), EVibrationId::LIGHT_IMPACT));
    }

    InputBattle& Rig() { return _rig; }
    Building& At(int index) { return _rig.Battle.At(index); }

    std::vector<Sent> sent;
    std::vector<int> amounts;

private:
    // Declared after the two lists, so it is destroyed before them: the battle's listeners hold
    // this and write into those lists, which must outlive the battle.
    InputBattle _rig;
    platform::SubscriptionId _sentSubscription = 0;
};

TEST_F(InputManagerTest, PressingOnABuildingThatIsNotOwnSelectsNothingAndTheDragDoesNothing) {
    Play();
    // Both presses share one battle, first C, then D. The drag ends on own A and stays there for
    // 20 steps, so a source picked up during the drag, rather than at the press, would show up
    // here.
    for (int pressed : {2, 3}) {
        Rig().Down(Rig().At(pressed));
        Rig().Step(1);
        Rig().Move(Rig().At(0));
        Rig().Step(20);
        Rig().Up(Rig().At(0));
        Rig().Step(1);

        EXPECT_TRUE(Rig().Input().ActiveSources().empty()) << "pressed " << pressed;
        EXPECT_TRUE(sent.empty()) << "pressed " << pressed;
        EXPECT_TRUE(Rig().Battle.Context.Resolve<TargetArrow>().Arrows().empty());
    }
}

TEST_F(InputManagerTest, APressSelectsTheOwnBuildingWithAnArrowAndAHapticTick) {
    Play();
    const int ticksBefore = LightTicks();

    // The press lands a little off the centre, as a real finger would, and must still select A.
    Rig().Down(Rig().At(0, {0.2f, 0.1f}));
    Rig().Step(1);

    ASSERT_EQ(Rig().Input().ActiveSources().size(), 1u);
    EXPECT_EQ(Rig().Input().ActiveSources()[0], &At(0));
    EXPECT_TRUE(At(0).IsSelected());
    EXPECT_EQ(Rig().Battle.Context.Resolve<TargetArrow>().Arrows().size(), 1u);
    EXPECT_EQ(LightTicks(), ticksBefore + 1);
}

TEST_F(InputManagerTest, ReleasingOnThePressedBuildingSendsNothingAndDeselectsIt) {
    Play();
    Rig().Down(Rig().At(0));
    Rig().Step(1);
    // The finger moves but never leaves A, so the release finds the source itself as its target,
    // and that must not become a send.
    Rig().Move(Rig().At(0, {0.1f, 0.0f}));
    Rig().Step(5);
    Rig().Up(Rig().At(0, {0.1f, 0.0f}));
    Rig().Step(1);

    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(At(0).IsSelected());
    EXPECT_FALSE(Rig().Battle.Context.Resolve<FightersWaveSpawner>().IsSending(At(0)));
}

TEST_F(InputManagerTest, ARestOnASecondOwnBuildingAddsItAndBothSendToTheReleaseTarget) {
    Play();
    const int populationA = At(0).CurrentPopulation();
    const int populationB = At(1).CurrentPopulation();
    Rig().Down(Rig().At(0));
    Rig().Step(1);
    // 0.3 seconds at 0.2 units from B's centre meets both conditions for adding a source: long
    // enough and close enough.
    Rig().RestAt(Rig().At(1, {0.2f, 0.0f}), 0.3f);
    ASSERT_EQ(Rig().Input().ActiveSources().size(), 2u) << "the rest added B";
    // The finger is moved to C and the battle stepped before the release. C gets only two steps,
    // and it is an enemy building, so it can become the target but not a source.
    Rig().Move(Rig().At(2));
    Rig().Step(2);
    Rig().Up(Rig().At(2));
    // The send lands on the battle step after the release.
    Rig().Step(3);

    ASSERT_EQ(sent.size(), 1u);
    // The order matters in this comparison: A was pressed first and B joined later, and both
    // arrive in one announcement.
    EXPECT_EQ(sent[0].sources, (std::vector<Building*>{&At(0), &At(1)}));
    EXPECT_EQ(sent[0].target, &At(2));
    EXPECT_LT(At(0).CurrentPopulation(), populationA) << "fighters left A";
    EXPECT_LT(At(1).CurrentPopulation(), populationB) << "fighters left B";
    EXPECT_FALSE(At(0).IsSelected());
    EXPECT_FALSE(At(1).IsSelected());
    EXPECT_TRUE(Rig().Input().ActiveSources().empty());
}

TEST_F(InputManagerTest, PassingOverAnOwnBuildingTooBrieflyOrTooFarFromItsCentreDoesNotAddIt) {
    struct Case {
        const char* name;
        glm::vec2 offset;
        float seconds;
    };
    // B is large (scale 3): the finger is over it 1.2 units from its centre, outside the 1-unit range.
    for (const Case& c : {Case{"brief", {0.0f, 0.0f}, 0.1f}, Case{"far", {1.2f, 0.0f}, 0.6f}}) {
        // Each case gets its own battle, so a source added by the first could not hide or cause a
        // result in the second.
        InputBattle rig;
        rig.Battle.Play(
            {{PlayerType::Player, 20}, {PlayerType::Player, 20, 0.0f, 100, 3.0f}, {PlayerType::Second, 5}});
        rig.Step(1);
        rig.Down(rig.At(0));
        rig.Step(1);
        rig.RestAt(rig.At(1, c.offset), c.seconds);
        // Without this check a finger that missed B altogether would also leave one source, and
        // the case would prove nothing. The brief rest is at the centre but lasts 0.1 seconds; the
        // far one lasts 0.6 seconds, twice what suffices elsewhere, but 1.2 units is beyond the
        // range of 1.
        ASSERT_EQ(rig.Input().Target(), &rig.Battle.At(1)) << c.name << ": the finger is over B";
        // The count is read after the finger has gone on to C, so leaving B must not add it late
        // either.
        rig.Move(rig.At(2));
        rig.Step(1);

        EXPECT_EQ(rig.Input().ActiveSources().size(), 1u) << c.name;
    }
}

TEST_F(InputManagerTest, ARestOnASelectedSourceDropsItOnlyWhenAnotherSourceRemains) {
    Play();
    Rig().Down(Rig().At(0));
    Rig().Step(1);
    // Resting 0.5 seconds is longer than the 0.3 that drops A further down, so it is the lack of a
    // second source that keeps A here, not a short rest.
    Rig().RestAt(Rig().At(0, {0.1f, 0.0f}), 0.5f);
    EXPECT_EQ(Rig().Input().ActiveSources().size(), 1u) << "the only source is never dropped";

    Rig().RestAt(Rig().At(1), 0.3f);
    ASSERT_EQ(Rig().Input().ActiveSources().size(), 2u);
    // The finger first leaves B for the neutral D, and the ticks are counted there. The ticks for
    // the press and for adding B are then already in the number, and the one that follows belongs
    // to dropping A.
    Rig().Move(Rig().At(3));
    Rig().Step(2);
    const int ticksBefore = LightTicks();
    Rig().RestAt(Rig().At(0), 0.3f);

    ASSERT_EQ(Rig().Input().ActiveSources().size(), 1u);
    EXPECT_EQ(Rig().Input().ActiveSources()[0], &At(1));
    EXPECT_FALSE(At(0).IsSelected());
    EXPECT_EQ(LightTicks(), ticksBefore + 1);
    // A dropped source's arrow stays in the list while it fades, so the size of the list does not
    // tell how many sources are left. The fading ones are counted instead.
    int fading = 0;
    for (const TargetArrowInfo& arrow : Rig().Battle.Context.Resolve<TargetArrow>().Arrows()) {
        fading += arrow.IsFading() ? 1 : 0;
    }
    EXPECT_EQ(fading, 1) << "only the dropped source's arrow fades";
}

TEST_F(InputManagerTest, AReleaseOverEmptyGroundSendsNothingAndTheArrowsFadeAway) {
    Play();
    Rig().Down(Rig().At(0));
    Rig().Step(1);
    // The point (3, 3) from A is about 4.2 units from its centre, over open ground, so there is no
    // target at the release.
    Rig().Move(Rig().At(0, {3.0f, 3.0f}));
    Rig().Step(3);
    Rig().Up(Rig().At(0, {3.0f, 3.0f}));
    Rig().Step(1);

    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(At(0).IsSelected());
    // Deselecting happens at the release, but the arrow needs time to fade; 40 steps are enough
    // for it to leave the list.
    Rig().Step(40);
    EXPECT_TRUE(Rig().Battle.Context.Resolve<TargetArrow>().Arrows().empty());
}

TEST_F(InputManagerTest, ASecondFingerAndTouchesOverTheInterfaceAreIgnored) {
    Play();
    // The first finger goes down 5 units away from D, on empty ground. It selects nothing but is
    // held, so the press on A comes from a second finger.
    Rig().Down(Rig().At(3, {0.0f, 5.0f}));
    Rig().Step(1);
    Rig().Down(Rig().At(0), 1);
    Rig().Step(1);
    EXPECT_TRUE(Rig().Input().ActiveSources().empty()) << "finger 1 is not the first finger";
    // Both fingers are lifted before the next part, so the press over the interface is again made
    // by a first finger.
    Rig().Up(Rig().At(0), 1);
    Rig().Up(Rig().At(3, {0.0f, 5.0f}));
    Rig().Step(2);

    // The query answers yes for every point, so the same press on A that selects it in other tests
    // is now refused.
    Rig().Devices.input.SetOverUiQuery([](glm::vec2) { return true; });
    Rig().Down(Rig().At(0));
    Rig().Step(1);
    EXPECT_TRUE(Rig().Input().ActiveSources().empty()) << "a press over the interface";
}

TEST(InputManagerSendHalfTest, WithSendHalfOnASourceSendsHalfItsFightersAndAtLeastOne) {
    Quenby::RemoteConfigs::RemoteConfigConsumerParams gameplay;
    gameplay.Id = "gameplay";
    gameplay.Default.BoolElements = {{"gameplay_partial_move_enabled", true}};
    gameplay.Default.IntElements = {{"gameplay_partial_move_show_from_level", 0}};
    Quenby::RemoteConfigs::RemoteConfigsStateProvider states;
    // The storage managers take a list of configs, and the span makes a list of one out of the
    // single local. They are built outside the loop and so outlive both battles that have them
    // bound.
    Quenby::RemoteConfigs::RemoteConfigStorageManagers storages(std::span(&gameplay, 1), states);
    struct Case {
        int population;
        int sent;
    };
    // 7 / 2 = 3.5 is rounded down to 3. For a population of 1 the half would round down to 0, so
    // the minimum of one fighter applies.
    for (const Case& c : {Case{7, 3}, Case{1, 1}}) {
        InputBattle rig(
            [&storages](platform::di::Container& container) { container.BindInstance(storages); });
        rig.Battle.Play({{PlayerType::Player, c.population}, {PlayerType::Second, 5}});
        std::vector<int> amounts;
        rig.Battle.Context.Resolve<BuildingsEventsBus>().FightersSent.Subscribe(
            [&amounts](Building&, Building&, int amount) { amounts.push_back(amount); });
        // The defaults above allow the feature; the toggle itself is turned on here, before the
        // press and the send.
        rig.Battle.Context.Resolve<PartialMoveController>().SetEnabled(true);
        rig.Step(1);

        rig.Down(rig.At(0));
        rig.Step(1);
        rig.Move(rig.At(1));
        rig.Step(2);
        rig.Up(rig.At(1));
        // The send lands on the battle step after the release.
        rig.Step(3);

        // Comparing the whole list checks the number of sends as well as the amount: one source
        // must give exactly one entry.
        EXPECT_EQ(amounts, std::vector<int>{c.sent}) << "population " << c.population;
    }
}

TEST(TargetArrowInfoTest, AnArrowToAFingerIsCentredBetweenRotatedAndStretched) {
    battle_testing::InputBattle rig;
    rig.Battle.Play({{PlayerType::Player, 5}, {PlayerType::Second, 5}});
    TargetArrowInfo arrow(rig.Battle.At(0), {0.0f, 0.0f}, 1.0f, 15.0f);

    // From (0, 0) to (3, 4) the middle is (1.5, 2), and the angle is atan2(4, 3), about 53.13
    // degrees.
    arrow.SetupDirection({3.0f, 4.0f}, true, 1.0f / 60.0f);

    EXPECT_NEAR(arrow.Position().x, 1.5f, 1e-5f);
    EXPECT_NEAR(arrow.Position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(arrow.RotationDegrees(), 53.13f, 0.01f);
    EXPECT_NEAR(arrow.Size().x, 10.0f, 1e-5f);
    EXPECT_NEAR(arrow.Size().y, 5.12f, 1e-5f);
}

TEST(TargetArrowTest, StoppingTheBattleMidDragFadesEveryArrow) {
    battle_testing::InputBattle rig;
    rig.Battle.Play({{PlayerType::Player, 20},
                     {PlayerType::Player, 20},
                     {PlayerType::Player, 20},
                     {PlayerType::Second, 5}});
    rig.Step(1);
    rig.Down(rig.At(0));
    rig.Step(1);
    rig.RestAt(rig.At(1), 0.3f);
    rig.RestAt(rig.At(2), 0.3f);
    ASSERT_EQ(rig.Battle.Context.Resolve<TargetArrow>().Arrows().size(), 3u);

    // The finger is still down: no release comes before or after, so the fading is caused by the
    // stop alone. It is checked without a step in between, so it has to begin inside the call.
    rig.Battle.Context.Resolve<GameplayStateController>().StopGame(StopType::Leave);
    for (const TargetArrowInfo& arrow : rig.Battle.Context.Resolve<TargetArrow>().Arrows()) {
        EXPECT_TRUE(arrow.IsFading());
    }
    // Steps must go on running the fades after the battle has stopped, or the arrows would stay in
    // the list.
    rig.Step(40);
    EXPECT_TRUE(rig.Battle.Context.Resolve<TargetArrow>().Arrows().empty());
}

}  // namespace
}  // namespace brevok::Gameplays
