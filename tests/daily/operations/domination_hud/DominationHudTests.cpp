// The domination objective's HUD on the shipped templates over real battles: the owners' rows, their
// order and layout, and the dominator's hold countdown.
#include <gtest/gtest.h>

#include "battle_rules/objectives/domination/DominationObjectiveSnapshot.h"
#include "daily/operations/battle_ui/DailyOperationsHudRig.h"
#include "daily/operations/domination_hud/UIDominationObjectiveAnimatedGrid.h"
#include "daily/operations/domination_hud/UIDominationObjectiveCountdownWidget.h"
#include "daily/operations/domination_hud/UIDominationObjectivePlayerProgressBarWidget.h"
#include "daily/operations/domination_hud/UIDominationObjectiveProgressWidget.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressIndicator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/AllocationCounter.h"

namespace brevok::App::DailyOperations::UI {
namespace {

using app::PlayerType;
using daily_hud_testing::DailyOperationsHudRig;
using daily_hud_testing::ECombatObjectiveType;
using Gameplays::CombatObjectives::DominationObjectiveSnapshot;

// Reads what the row's child object displays and not a value kept by the widget, so a row that
// counts correctly but fails to write its text is caught.
std::string ProgressText(UIDominationObjectivePlayerProgressBarWidget& row) {
    return row.GetGameObject().Find("progress")->GetComponent<platform::Text>()->DisplayedText();
}
float BarValue(UIDominationObjectivePlayerProgressBarWidget& row) {
    return row.GetGameObject().Find("bar")->GetComponent<platform::ProgressIndicator>()->Value();
}

// Runs the HUD template against battles played by the rig. Tests that follow a battle call Hud()
// before Play, so the widgets already exist when the first snapshot arrives.
class DominationHudTest : public ::testing::Test {
protected:
    platform::GameObject& Hud() {
        // The HUD is made on first use and then reused, so a test that never asks for it, such as
        // the one for grid placement, does not pay for it.
        if (_hud == nullptr) {
            _hud = &_rig.Make("ui/battle/daily_operation_hud");
        }
        return *_hud;
    }
    UIDominationObjectiveProgressWidget& Rows() {
        return *Hud().Find("domination/rows")->GetComponent<UIDominationObjectiveProgressWidget>();
    }
    UIDominationObjectiveCountdownWidget& Countdown() {
        return *Hud().Find("domination/hold")->GetComponent<UIDominationObjectiveCountdownWidget>();
    }
    platform::Text& CountdownText() {
        return *Hud().Find("domination/hold/content/number/text")->GetComponent<platform::Text>();
    }
    // The owners of the rows in sibling order, top first.
    std::vector<PlayerType> Order() {
        // Sibling order changes as soon as the rows are sorted, while their positions may still be
        // moving, so this gives the new ranking without waiting for frames.
        std::vector<PlayerType> owners;
        platform::GameObject& list = *Hud().Find("domination/rows/content/list");
        for (int i = 0; i < list.ChildCount(); ++i) {
            owners.push_back(list.GetChild(i)->GetComponent<UIDominationObjectivePlayerProgressBarWidget>()->Owner());
        }
        return owners;
    }
    // A snapshot of the running domination with the given dominator and hold seconds left.
    DominationObjectiveSnapshot Dominating(PlayerType dominator, double secondsLeft) {
        // Starting from the runtime's own snapshot keeps the fields that are not set here
        // consistent with the battle being played.
        DominationObjectiveSnapshot snapshot = _rig.Runtime().Snapshot();
        snapshot.HasDominator = true;
        snapshot.Dominator = dominator;
        // The hold is stored as an end time on the game clock. The seconds left therefore shrink
        // as frames run, without another snapshot.
        snapshot.HoldEndGameTime = _rig.Now() + secondsLeft;
        return snapshot;
    }

    DailyOperationsHudRig _rig;
    // Null until Hud() is first called; afterwards it points to the object made through the rig.
    platform::GameObject* _hud = nullptr;
};

TEST_F(DominationHudTest, RowsShowEachOwnersCountAgainstTheRequirementInItsColourBestFirst) {
    Hud();
    // 5 of 8 buildings are needed (60 %, rounded up).
    _rig.Play({PlayerType::Player, PlayerType::Player, PlayerType::Player, PlayerType::Third, PlayerType::Third,
               PlayerType::Second, PlayerType::Second, PlayerType::Neutral});

    EXPECT_TRUE(Hud().Find("domination/rows/content")->ActiveSelf());
    // The neutral building belongs to no row, so four kinds of holder give three rows.
    EXPECT_EQ(Rows().ItemCount(), 3) << "the player and the two bots that hold territories";
    EXPECT_EQ(Order(), (std::vector<PlayerType>{PlayerType::Player, PlayerType::Second, PlayerType::Third}))
        << "equal counts put the lower owner first";
    UIDominationObjectivePlayerProgressBarWidget& player = *Rows().ItemOf(PlayerType::Player);
    EXPECT_EQ(ProgressText(player), "3/5");
    // 3 of the 5 needed buildings fill the bar to 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(BarValue(player), 0.6f);
    EXPECT_EQ(ProgressText(*Rows().ItemOf(PlayerType::Second)), "2/5");
    EXPECT_EQ(player.GetGameObject().Find("bar/fill")->GetComponent<platform::Image>()->GetColor().r, 20)
        << "the owner's area colour";
    // The player ranks first but has 3 of 5, and leading without meeting the requirement does not
    // light the highlight.
    EXPECT_FALSE(player.GetGameObject().Find("leader")->ActiveSelf());

    // The captures take the neutral building 7 and Second's 5 and 6. Third goes from 2 to 5, which
    // meets the requirement, and Second drops to 0.
    _rig.Capture(7, PlayerType::Third);
    _rig.Capture(5, PlayerType::Third);
    _rig.Capture(6, PlayerType::Third);

    EXPECT_EQ(Order(), (std::vector<PlayerType>{PlayerType::Third, PlayerType::Player, PlayerType::Second}));
    EXPECT_EQ(ProgressText(*Rows().ItemOf(PlayerType::Third)), "5/5");
    EXPECT_TRUE(Rows().ItemOf(PlayerType::Third)->GetGameObject().Find("leader")->ActiveSelf())
        << "the dominator is highlighted";
    UIDominationObjectivePlayerProgressBarWidget& second = *Rows().ItemOf(PlayerType::Second);
    EXPECT_EQ(ProgressText(second), "0/5") << "a bot that lost everything keeps its row";
    EXPECT_FLOAT_EQ(BarValue(second), 0.0f);
}

TEST_F(DominationHudTest, AnInactiveSnapshotDestroysTheRowsAndTheNextBattleMakesThePlayersRowAgain) {
    Hud();
    _rig.Play({PlayerType::Player, PlayerType::Second, PlayerType::Fourth});
    // The list object outlives its rows, so the reference stays usable after the stop has
    // destroyed them.
    platform::GameObject& list = *Hud().Find("domination/rows/content/list");

    _rig.Stop();
    // Results are taken at each stage and compared at the end, because the battles that follow
    // change the same widgets.
    const bool shownAfterStop = Hud().Find("domination/rows/content")->ActiveSelf();
    const int rowsAfterStop = list.ChildCount();
    // Two buildings need 60 % of 2 = 1.2, rounded up to 2, which is why the player's text reads
    // "0/2".
    _rig.Play({PlayerType::Second, PlayerType::Second});
    const int rowsInSecondBattle = Rows().ItemCount();
    const std::string playerText = ProgressText(*Rows().ItemOf(PlayerType::Player));
    // A different objective must clear the rows left by the domination battle just before it, with
    // no Stop in between.
    _rig.Play({PlayerType::Player, PlayerType::Second}, ECombatObjectiveType::SKIRMISH);

    EXPECT_FALSE(shownAfterStop);
    EXPECT_EQ(rowsAfterStop, 0);
    EXPECT_EQ(rowsInSecondBattle, 2) << "the player's row even with 0 territories, and Second's";
    EXPECT_EQ(playerText, "0/2");
    EXPECT_FALSE(Hud().Find("domination/rows/content")->ActiveSelf()) << "another objective shows no rows";
    EXPECT_EQ(Rows().ItemCount(), 0);
}

TEST_F(DominationHudTest, ACaptureRewritesOnlyTheRowsWhoseValuesChanged) {
    Hud();
    _rig.Play({PlayerType::Player, PlayerType::Second, PlayerType::Third, PlayerType::Neutral, PlayerType::Neutral});
    // The counts are taken after Play, so the writes that fill the rows at the start are not
    // mistaken for writes caused by the capture.
    const int thirdWrites = Rows().ItemOf(PlayerType::Third)->WriteCount();
    const int playerWrites = Rows().ItemOf(PlayerType::Player)->WriteCount();

    // Building 3 was neutral, so only Second's count changes, from 1 to 2 of the 3 needed. The
    // other two rows have nothing to rewrite.
    _rig.Capture(3, PlayerType::Second);

    EXPECT_EQ(Rows().ItemOf(PlayerType::Third)->WriteCount(), thirdWrites);
    EXPECT_EQ(Rows().ItemOf(PlayerType::Player)->WriteCount(), playerWrites);
    EXPECT_EQ(ProgressText(*Rows().ItemOf(PlayerType::Second)), "2/3");
    EXPECT_EQ(Rows().OwnerLists().FreeCount(), 1) << "the sort's list went back to the pool";
}

TEST_F(DominationHudTest, ARecountMovesTheRowsToTheirPlacesOverTheMoveDurationAndAnObjectiveChangeAtOnce) {
    Hud();
    _rig.Play({PlayerType::Player, PlayerType::Player, PlayerType::Second, PlayerType::Neutral});
    auto& grid = *Hud().Find("domination/rows/content/list")->GetComponent<UIDominationObjectiveAnimatedGrid>();
    // Targets belong to places in the list and not to owners, so these two points still hold after
    // the rows have swapped.
    const glm::vec2 top = grid.TargetPosition(0);
    const glm::vec2 below = grid.TargetPosition(1);
    // Both references are used after the capture, which works because a recount moves the existing
    // rows and does not make new ones.
    platform::RectTransform& secondRect = *Rows().ItemOf(PlayerType::Second)->RectTransform();
    platform::RectTransform& playerRect = *Rows().ItemOf(PlayerType::Player)->RectTransform();
    const bool movingAfterStart = grid.IsMoving();
    const glm::vec2 secondAtStart = secondRect.AnchoredPosition();

    // Second takes one of the player's two buildings: the counts go from 2 and 1 to 1 and 2, and
    // the two rows must trade places.
    _rig.Capture(0, PlayerType::Second);
    const std::vector<PlayerType> order = Order();
    // About half of the 0.2 s move. Out-cubic has then covered 1 - 0.5^3 = 0.875 of the way,
    // roughly 54 of the 62 units, so the check for more than half leaves ample room.
    _rig.Frames(6);
    const glm::vec2 midway = secondRect.AnchoredPosition();
    // The 14 frames in total run past the end of the move, so the positions can be compared
    // exactly with the targets.
    _rig.Frames(8);

    EXPECT_FALSE(movingAfterStart) << "the battle's start places the rows at once";
    EXPECT_EQ(secondAtStart, below);
    EXPECT_EQ(below.y, top.y - 56.0f - 6.0f) << "a row's height and the spacing apart";
    EXPECT_EQ(order, (std::vector<PlayerType>{PlayerType::Second, PlayerType::Player}));
    EXPECT_GT(midway.y, below.y + 0.5f * (top.y - below.y)) << "out-cubic is past the middle at half time";
    EXPECT_LT(midway.y, top.y);
    EXPECT_EQ(secondRect.AnchoredPosition(), top);
    EXPECT_EQ(playerRect.AnchoredPosition(), below);
    EXPECT_FALSE(grid.IsMoving()) << "done within 0.2 s";
}

TEST_F(DominationHudTest, OnceWarmTheRowsFollowEveryCaptureWithoutAllocating) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocations are counted only under a sanitizer";
    }
    Hud();
    const std::vector<PlayerType> owners{PlayerType::Player, PlayerType::Second, PlayerType::Third,
                                         PlayerType::Fourth, PlayerType::Fifth,  PlayerType::Sixth,
                                         PlayerType::Seventh, PlayerType::Eighth};
    std::vector<PlayerType> stage;
    // Sixteen buildings over eight owners give each owner two, so all eight rows exist from the
    // start.
    for (int i = 0; i < 16; ++i) {
        stage.push_back(owners[static_cast<std::size_t>(i) % owners.size()]);
    }
    _rig.Play(stage);
    // The battle is played first and only its snapshots are kept. Replaying them later measures
    // the widgets alone, without what the battle itself allocates.
    std::vector<DominationObjectiveSnapshot> snapshots;
    const platform::SubscriptionId recording = _rig.Runtime().SnapshotChanged.Subscribe(
        [&snapshots](const DominationObjectiveSnapshot& snapshot) { snapshots.push_back(snapshot); });
    for (int i = 0; i < 40; ++i) {
        // Steps of 5 over 16 buildings reach each building once in 16 captures, and steps of 3
        // pass through all eight owners. The first capture, for example, gives building 0 to
        // Second.
        _rig.Capture((i * 5) % 16, owners[static_cast<std::size_t>(i * 3 + 1) % owners.size()]);
    }
    // Recording ends before the replay, so the vector that is iterated below can no longer grow.
    _rig.Runtime().SnapshotChanged.Unsubscribe(recording);
    UIDominationObjectiveProgressWidget& rows = Rows();
    // A capture, then a frame of the UI, which moves the rows.
    const auto refreshAll = [&] {
        for (const DominationObjectiveSnapshot& snapshot : snapshots) {
            rows.Refresh(snapshot, true);
            // The frame makes the rows' movement part of the measurement, not just the refresh of
            // their values.
            _rig.UiFrames(1);
        }
    };
    // The first round lets pools and buffers grow to the size this sequence needs; only the
    // second, identical round is counted.
    refreshAll();

    const std::size_t allocations = testing_support::CountAllocations(refreshAll);

    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(rows.ItemCount(), 8);
}

// A 300 x 540 list with its pivot at its centre, of two rows of 200 x 56 anchored and pivoted at
// their top-left corner: the list's top-left corner is where a row's anchored position is (0, 0).
std::string GridTemplate(int alignment, float left, float right, float top, float bottom) {
    // The preferred size equals the rectangle's size, so a row measures 200 x 56 whichever of the
    // two the grid reads.
    const std::string row =
        R"({"name": "row", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1],
            "pivot": [0, 1], "sizeDelta": [200, 56]}}, {"type": "LayoutElement", "fields": {"preferredWidth": 200,
            "preferredHeight": 56}}]})";
    // The padding is written in the order left, right, top, bottom.
    return R"({"name": "list", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5],
        "anchorMax": [0.5, 0.5], "sizeDelta": [300, 540]}}, {"type": "UIDominationObjectiveAnimatedGrid",
        "fields": {"_content": ".", "_spacing": 6, "_childAlignment": )" +
           std::to_string(alignment) + R"(, "_padding": [)" + std::to_string(left) + ", " + std::to_string(right) +
           ", " + std::to_string(top) + ", " + std::to_string(bottom) + R"(]}}], "children": [)" + row + ", " + row +
           "]}";
}

TEST_F(DominationHudTest, TheGridPlacesRowsByItsPaddingSpacingAndAlignment) {
    struct Case {
        const char* Name;
        int Alignment;
        float Left, Right, Top, Bottom;
        glm::vec2 First;
        glm::vec2 Second;
    };
    // The rows take 56 + 6 + 56 = 118 of the height; the slack is what the alignment shares out.
    const Case cases[] = {
        {"upper-left", 0, 0, 0, 0, 0, {0, 0}, {0, -62}},
        {"upper-left padded", 0, 10, 0, 20, 0, {10, -20}, {10, -82}},
        {"middle-centre", 4, 0, 0, 0, 0, {50, -211}, {50, -273}},
        {"lower-right, padded", 8, 0, 40, 0, 30, {60, -392}, {60, -454}},
        {"too narrow for the padding", 2, 0, 150, 0, 0, {0, 0}, {0, -62}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        platform::GameObject& list = _rig.MakeFromText(GridTemplate(c.Alignment, c.Left, c.Right, c.Top, c.Bottom));
        _rig.Frames(1);
        auto& grid = *list.GetComponent<UIDominationObjectiveAnimatedGrid>();

        // Places the rows without the animated move, so the positions can be read straight away.
        grid.ApplyInstant();

        EXPECT_EQ(platform::RectTransform::Of(*list.GetChild(0)).AnchoredPosition(), c.First);
        EXPECT_EQ(platform::RectTransform::Of(*list.GetChild(1)).AnchoredPosition(), c.Second);
        // Removes the list before the next case makes its own.
        platform::DestroyImmediate(list);
    }
}

TEST_F(DominationHudTest, TheCountdownShowsTheHoldsWholeSecondsRoundedUpAndBumpsAsTheyDrop) {
    Hud();
    _rig.Play({PlayerType::Player, PlayerType::Player, PlayerType::Second});
    // 4.2 seconds round up to 5, and the number stays at 5 until less than or exactly 4 seconds
    // remain.
    Countdown().Refresh(Dominating(PlayerType::Player, 4.2));
    const std::string shown = CountdownText().DisplayedText();
    const bool bumpingAtShow = Countdown().IsBumping();
    const int writesAtShow = Countdown().TextWriteCount();

    // 4.1 seconds are left here, so the number is still 5. The next 0.12 s bring it to 3.98, which
    // rounds up to 4 and starts the bump.
    _rig.Seconds(0.1);
    const bool bumpingAbove4 = Countdown().IsBumping();
    _rig.Seconds(0.12);
    const bool bumpingAt4 = Countdown().IsBumping();
    // The value changes when the bump starts, ahead of the text, so the two differ for the first
    // part of the bump.
    const int valueAt4 = Countdown().LastDisplayedValue();
    const std::string textAtBumpStart = CountdownText().DisplayedText();
    _rig.Seconds(0.2);
    const std::string textAfterPeak = CountdownText().DisplayedText();
    // In all 0.72 s have passed and 3.48 s remain, which still rounds up to 4. The bump has time
    // to finish and no second one begins, hence the single extra text.
    _rig.Seconds(0.3);

    EXPECT_EQ(shown, "5");
    EXPECT_FALSE(bumpingAtShow) << "showing never bumps";
    EXPECT_FALSE(bumpingAbove4);
    EXPECT_TRUE(bumpingAt4);
    EXPECT_EQ(valueAt4, 4);
    EXPECT_EQ(textAtBumpStart, "5") << "the number changes at the bump's peak";
    EXPECT_EQ(textAfterPeak, "4");
    EXPECT_FALSE(Countdown().IsBumping());
    EXPECT_EQ(Countdown().TextWriteCount(), writesAtShow + 1) << "one text per whole second";
    // The bump scales the number, so it has to end at exactly 1 or the size would drift from one
    // second to the next.
    EXPECT_EQ(Hud().Find("domination/hold/content/number")->GetTransform().LocalScale(), glm::vec2(1.0f));
}

TEST_F(DominationHudTest, ANewDominatorReshowsAtOnceAndTheSameHoldWithinToleranceChangesNothing) {
    Hud();
    _rig.Play({PlayerType::Player, PlayerType::Player, PlayerType::Second});
    const DominationObjectiveSnapshot player = Dominating(PlayerType::Player, 7.5);
    Countdown().Refresh(player);
    const int writes = Countdown().TextWriteCount();

    DominationObjectiveSnapshot nearly = player;
    // The end time is off by one part in ten million. With the same dominator this counts as the
    // same hold, so small rounding differences do not restart the display.
    nearly.HoldEndGameTime = player.HoldEndGameTime * (1.0 + 1e-7);
    Countdown().Refresh(nearly);
    const int writesAfterSameHold = Countdown().TextWriteCount();
    // Both the dominator and the hold change. The number goes from 8 to 3 directly, without the
    // bump that a falling count would get.
    Countdown().Refresh(Dominating(PlayerType::Third, 3.0));

    EXPECT_EQ(writesAfterSameHold, writes);
    EXPECT_EQ(Countdown().CurrentDominator(), PlayerType::Third);
    EXPECT_EQ(CountdownText().DisplayedText(), "3");
    EXPECT_EQ(CountdownText().GetColor().r, 60) << "the new dominator's colour";
    EXPECT_FALSE(Countdown().IsBumping());

    DominationObjectiveSnapshot none = _rig.Runtime().Snapshot();
    // Cleared by hand, because the player holds 2 of the 3 buildings in this battle and the
    // runtime's snapshot may name a dominator.
    none.HasDominator = false;
    Countdown().Refresh(none);
    EXPECT_FALSE(Countdown().IsVisible());
    EXPECT_FALSE(Hud().Find("domination/hold/content")->ActiveSelf());
    // INT_MAX marks that no number is on display, a value no real countdown reaches.
    EXPECT_EQ(Countdown().LastDisplayedValue(), INT_MAX);
}

TEST_F(DominationHudTest, TheRuntimesDominatorShowsItsHoldAndTheBattlesStopHidesIt) {
    // 2 of 3 buildings are needed, held for 10 s.
    Hud();
    _rig.Play({PlayerType::Player, PlayerType::Second, PlayerType::Neutral});

    // The player's second building meets the requirement. Nothing refreshes the countdown by hand
    // here, so it can only appear if the runtime's snapshot reaches it.
    _rig.Capture(2, PlayerType::Player);
    const bool shown = Countdown().IsVisible();
    // No frames run between the capture and this read, so the full 10 seconds are still displayed.
    const std::string text = CountdownText().DisplayedText();
    _rig.Stop();

    EXPECT_TRUE(shown);
    EXPECT_EQ(text, "10");
    EXPECT_FALSE(Countdown().IsVisible()) << "the stop resets the objective";
}

}  // namespace
}  // namespace brevok::App::DailyOperations::UI
