// The daily operation's battle widgets on the shipped templates: the countdown's start panel, the
// HUD's target line and modifier block, the countdown rows and their column.
#include <gtest/gtest.h>

#include "battle/objectives/ObjectiveTimerService.h"
#include "battle_rules/modifiers/BattleModifierTimerService.h"
#include "daily/operations/battle_ui/DailyOperationsHudRig.h"
#include "daily/operations/battle_ui/UIBattleModifierTimerDailyOperationWidget.h"
#include "daily/operations/battle_ui/UIGameplayDailyOperationWidget.h"
#include "daily/operations/battle_ui/UIGoDailyOperationContainer.h"
#include "daily/operations/battle_ui/UIObjectiveTimerDailyOperationWidget.h"
#include "daily/operations/battle_ui/UITimerDailyOperationWidget.h"
#include "daily/operations/battle_ui/UITimersDailyOperationWidget.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"

namespace brevok::App::DailyOperations::UI {
namespace {

using daily_hud_testing::DailyOperationsHudRig;
using Gameplays::EObjectiveTimerDisplayMode;
using Gameplays::ObjectiveTimerSnapshot;
using Gameplays::BattleModifiers::BattleModifierTimerSnapshot;
using Gameplays::BattleModifiers::EBattleModifierTimerDisplayMode;
using daily_hud_testing::EBattleModifierType;
using daily_hud_testing::ECombatObjectiveType;

// The path must lead to an object with a Text component, since both lookups are dereferenced
// directly. Paths are relative to root, with names joined by slashes.
const platform::Text& TextAt(platform::GameObject& root, std::string_view path) {
    return *root.Find(path)->GetComponent<platform::Text>();
}

// The cast drops any fraction of a tick. The tests pass whole and half seconds, which a double
// holds exactly, so they can compare tick counts for equality.
constexpr std::int64_t Seconds(double seconds) {
    return static_cast<std::int64_t>(seconds * static_cast<double>(app::DateTime::TicksPerSecond));
}

// The HUD's left column from the shipped HUD template.
class DailyOperationsHudColumnTest : public ::testing::Test {
protected:
    // The HUD is built on the first call and reused afterwards. Publishing a snapshot does not
    // build it, so a test that publishes first gets a HUD that starts with that snapshot already
    // current, while later snapshots reach a HUD that exists.
    platform::GameObject& Hud() {
        if (_hud == nullptr) {
            _hud = &_rig.Make("ui/battle/daily_operation_hud");
        }
        return *_hud;
    }
    // The widget that follows the timer sits on the timer's own node. The row it shows and hides
    // is a child of that node and is reached through Row.
    UIObjectiveTimerDailyOperationWidget& ObjectiveTimer() {
        return *Hud().Find("left_column/timers/objective")->GetComponent<UIObjectiveTimerDailyOperationWidget>();
    }
    UIBattleModifierTimerDailyOperationWidget& ModifierTimer() {
        return *Hud().Find("left_column/timers/modifier")->GetComponent<UIBattleModifierTimerDailyOperationWidget>();
    }
    // The timer argument is the node's name, "objective" or "modifier". Row("objective") looks up
    // left_column/timers/objective/row.
    UITimerDailyOperationWidget& Row(std::string_view timer) {
        return *Hud().Find(std::string("left_column/timers/") + std::string(timer) + "/row")
                    ->GetComponent<UITimerDailyOperationWidget>();
    }
    // The layout skips an element whose IgnoreLayout is set, so the column takes space exactly
    // when that flag is clear.
    bool ColumnTakesSpace() {
        return !Hud().Find("left_column/timers")->GetComponent<platform::LayoutElement>()->IgnoreLayout();
    }
    // Snapshots go in through the service and not through the widget, so these tests also cover
    // the path from the service to the row.
    void PublishObjective(const ObjectiveTimerSnapshot& snapshot) {
        _rig.Resolve<Gameplays::ObjectiveTimerService>().PublishSnapshot(snapshot, true);
    }
    void PublishModifier(const BattleModifierTimerSnapshot& snapshot) {
        _rig.Resolve<Gameplays::BattleModifiers::BattleModifierTimerService>().SetSnapshot(snapshot);
    }

    DailyOperationsHudRig _rig;
    // This does not own the HUD. The object hangs under the rig's canvas and is destroyed along
    // with the rig's scene.
    platform::GameObject* _hud = nullptr;
};

// Each hidden case spoils one condition and leaves the others good: the active flag, the display
// mode, or the objective's timer flag in the visual data. Skirmish has visual data, but its flag
// is false. Battle royale has the flag set, so its active countdown is the one that shows.
TEST_F(DailyOperationsHudColumnTest, TheObjectiveRowShowsOnlyACountdownOfAnObjectiveWithATimerVisual) {
    struct Case {
        const char* Name;
        ObjectiveTimerSnapshot Snapshot;
        bool Shown;
    };
    const Case cases[] = {
        {"inactive", {false, ECombatObjectiveType::BATTLE_ROYAL, EObjectiveTimerDisplayMode::COUNTDOWN, 30.0f, 9.5f},
         false},
        {"hidden mode", {true, ECombatObjectiveType::BATTLE_ROYAL, EObjectiveTimerDisplayMode::HIDDEN, 30.0f, 9.5f},
         false},
        {"no timer visual", {true, ECombatObjectiveType::SKIRMISH, EObjectiveTimerDisplayMode::COUNTDOWN, 30.0f, 9.5f},
         false},
        {"counting down", {true, ECombatObjectiveType::BATTLE_ROYAL, EObjectiveTimerDisplayMode::COUNTDOWN, 30.0f, 9.5f},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A default snapshot goes out before each case, so the result comes from the case's own
        // snapshot and not from what the case before it left behind.
        PublishObjective(ObjectiveTimerSnapshot());
        PublishObjective(c.Snapshot);

        EXPECT_EQ(ObjectiveTimer().IsVisible(), c.Shown);
        EXPECT_EQ(Row("objective").GetGameObject().ActiveSelf(), c.Shown);
        // No modifier snapshot is published in this test, so the column's space depends on the
        // objective row alone.
        EXPECT_EQ(ColumnTakesSpace(), c.Shown);
    }
    // The last case is the shown one, so the title still holds the term from battle royale's timer
    // data.
    EXPECT_EQ(TextAt(Row("objective").GetGameObject(), "title").Term(), "Royale/Timer");
}

// The modifier has one more way to stay hidden than the objective: NONE, which has no entry in the
// rig's visual data. Carnage does have an entry, but with its timer flag off, so those two cases
// test different conditions.
TEST_F(DailyOperationsHudColumnTest, TheModifierRowShowsOnlyACountdownOfAModifierWithATimerVisual) {
    struct Case {
        const char* Name;
        BattleModifierTimerSnapshot Snapshot;
        bool Shown;
    };
    const Case cases[] = {
        {"inactive", {false, EBattleModifierType::BOMBS, EBattleModifierTimerDisplayMode::COUNTDOWN, 20.0f, 5.0f}, false},
        {"hidden mode", {true, EBattleModifierType::BOMBS, EBattleModifierTimerDisplayMode::HIDDEN, 20.0f, 5.0f}, false},
        {"no modifier", {true, EBattleModifierType::NONE, EBattleModifierTimerDisplayMode::COUNTDOWN, 20.0f, 5.0f}, false},
        {"no timer visual", {true, EBattleModifierType::CARNAGE, EBattleModifierTimerDisplayMode::COUNTDOWN, 20.0f, 5.0f},
         false},
        {"counting down", {true, EBattleModifierType::BOMBS, EBattleModifierTimerDisplayMode::COUNTDOWN, 20.0f, 5.0f},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PublishModifier(BattleModifierTimerSnapshot());
        PublishModifier(c.Snapshot);

        EXPECT_EQ(ModifierTimer().IsVisible(), c.Shown);
        EXPECT_EQ(Row("modifier").GetGameObject().ActiveSelf(), c.Shown);
    }
    // Bombs were published last, so their timer title must be on the row.
    EXPECT_EQ(TextAt(Row("modifier").GetGameObject(), "title").Term(), "Bombs/Timer");
}

// The row's end lies one second beyond the remaining time in the snapshot: 9.5 s left gives an end
// 10.5 s ahead. The 30 and 20 second values in the same snapshots do not enter into that result.
TEST_F(DailyOperationsHudColumnTest, ASnapshotOfNineAndAHalfSecondsSetsTheRowsEndTenAndAHalfSecondsAhead) {
    // Building the HUD first means that the widgets already exist when the snapshots arrive.
    Hud();
    const app::DateTime now = _rig.Dates.Time;

    PublishObjective({true, ECombatObjectiveType::BATTLE_ROYAL, EObjectiveTimerDisplayMode::COUNTDOWN, 30.0f, 9.5f});
    const std::int64_t objectiveAhead = Row("objective").EndTime().Ticks() - now.Ticks();
    // The clock moves 2 s between the snapshots. An end kept from the first one would now be 10.5
    // - 2 = 8.5 s ahead, so the 9.5 s expected after the last snapshot proves that the end was set
    // anew.
    _rig.Dates.Time = app::DateTime(now.Ticks() + Seconds(2.0));
    PublishModifier({true, EBattleModifierType::BOMBS, EBattleModifierTimerDisplayMode::COUNTDOWN, 20.0f, 9.5f});
    const std::int64_t modifierAhead = Row("modifier").EndTime().Ticks() - _rig.Dates.Time.Ticks();
    PublishObjective({true, ECombatObjectiveType::BATTLE_ROYAL, EObjectiveTimerDisplayMode::COUNTDOWN, 30.0f, 8.5f});

    EXPECT_EQ(objectiveAhead, Seconds(10.5));
    EXPECT_EQ(modifierAhead, Seconds(10.5));
    EXPECT_EQ(Row("objective").EndTime().Ticks() - _rig.Dates.Time.Ticks(), Seconds(9.5))
        << "each snapshot sets the end again from the clock's now";
}

TEST_F(DailyOperationsHudColumnTest, TheColumnTakesSpaceOnlyWhileARowShows) {
    const ObjectiveTimerSnapshot objective{true, ECombatObjectiveType::BATTLE_ROYAL,
                                           EObjectiveTimerDisplayMode::COUNTDOWN, 30.0f, 9.5f};
    const BattleModifierTimerSnapshot modifier{true, EBattleModifierType::BOMBS,
                                               EBattleModifierTimerDisplayMode::COUNTDOWN, 20.0f, 5.0f};
    auto& column = *Hud().Find("left_column/timers")->GetComponent<UITimersDailyOperationWidget>();
    // The states are stored as the test goes along, because each later snapshot changes what the
    // column reports.
    const bool spaceWithBothHidden = ColumnTakesSpace();

    PublishObjective(objective);
    // A second snapshot for a row that is already shown must leave the count at 1. If it were
    // counted again, hiding the row once would leave 1 behind and the column would keep its space
    // with nothing in it.
    PublishObjective({true, ECombatObjectiveType::BATTLE_ROYAL, EObjectiveTimerDisplayMode::COUNTDOWN, 30.0f, 8.5f});
    const int shownAfterTwoObjectiveSnapshots = column.VisibleCount();
    PublishModifier(modifier);
    const bool spaceWithBoth = ColumnTakesSpace();
    // With both rows shown, hiding the objective takes the count from 2 to 1, so the space must
    // stay. Hiding the modifier then brings it to 0 and frees the space.
    PublishObjective(ObjectiveTimerSnapshot::Hidden(ECombatObjectiveType::BATTLE_ROYAL));
    const bool spaceWithModifierOnly = ColumnTakesSpace();
    PublishModifier(BattleModifierTimerSnapshot::Hidden(EBattleModifierType::BOMBS));

    EXPECT_FALSE(spaceWithBothHidden);
    EXPECT_EQ(shownAfterTwoObjectiveSnapshots, 1) << "a shown row is counted once";
    EXPECT_TRUE(spaceWithBoth);
    EXPECT_TRUE(spaceWithModifierOnly);
    EXPECT_EQ(column.VisibleCount(), 0);
    EXPECT_FALSE(ColumnTakesSpace()) << "hiding the last row releases the space";
}

TEST_F(DailyOperationsHudColumnTest, ADisabledRowStopsFollowingTheTimerAndEnablingShowsTheCurrentOne) {
    PublishObjective({true, ECombatObjectiveType::BATTLE_ROYAL, EObjectiveTimerDisplayMode::COUNTDOWN, 30.0f, 9.5f});
    // Disabling the timer's node must hide its row and also take it out of the column's count.
    // Otherwise the column would hold space for a row that nobody can see.
    Hud().Find("left_column/timers/objective")->SetActive(false);
    const bool shownWhileDisabled = ObjectiveTimer().IsVisible();
    const bool spaceWhileDisabled = ColumnTakesSpace();
    // This snapshot arrives while the widget is disabled. It must not show the row, yet the
    // service has to keep it for the moment the widget is enabled.
    PublishObjective({true, ECombatObjectiveType::BATTLE_ROYAL, EObjectiveTimerDisplayMode::COUNTDOWN, 30.0f, 4.5f});
    const bool shownAfterASnapshotWhileDisabled = ObjectiveTimer().IsVisible();

    Hud().Find("left_column/timers/objective")->SetActive(true);

    EXPECT_FALSE(shownWhileDisabled);
    EXPECT_FALSE(spaceWhileDisabled);
    EXPECT_FALSE(shownAfterASnapshotWhileDisabled);
    EXPECT_TRUE(ObjectiveTimer().IsVisible());
    // The snapshot published during the pause had 4.5 s left, so the end is 5.5 s ahead. An end
    // taken from the earlier 9.5 s snapshot would be 10.5 s ahead.
    EXPECT_EQ(Row("objective").EndTime().Ticks() - _rig.Dates.Time.Ticks(), Seconds(5.5));
}

// The start panel and the HUD's target line and modifier block over battles of the rig.
class DailyOperationsBattlePanelsTest : public ::testing::Test {
protected:
    DailyOperationsHudRig _rig;
};

// The description and the modifier take turns: without a modifier the description shows, and with
// bombs the modifier block replaces it. The objective's name is filled in both cases.
TEST_F(DailyOperationsBattlePanelsTest, TheStartPanelShowsTheObjectiveAndPutsTheModifierInPlaceOfItsDescription) {
    struct Case {
        const char* Name;
        EBattleModifierType Modifier;
        bool DescriptionShown;
        bool ModifierShown;
    };
    const Case cases[] = {
        {"no modifier", EBattleModifierType::NONE, true, false},
        {"bombs", EBattleModifierType::BOMBS, false, true},
    };
    // The countdown's own components belong to the battle screens; only the panel is under test.
    platform::GameObject& countdown = _rig.Make("ui/battle/countdown");
    countdown.GetComponent<platform::View>()->Show(true);
    platform::GameObject& panel = *countdown.Find("daily_operation");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        _rig.Select(ECombatObjectiveType::DOMINATION, c.Modifier);
        // The panel reads the battle's objective and modifier when it is enabled, so every case
        // switches it off and on again after selecting.
        panel.SetActive(false);

        panel.SetActive(true);

        EXPECT_EQ(TextAt(countdown, "daily_operation/objective/name").Term(), "Domination/Name");
        // The description's term is set even in the bombs case, where its parent is hidden, so
        // this check holds for both cases.
        EXPECT_EQ(TextAt(countdown, "daily_operation/objective/info/description").Term(), "Domination/Description");
        EXPECT_EQ(countdown.Find("daily_operation/objective/info")->ActiveSelf(), c.DescriptionShown);
        EXPECT_EQ(countdown.Find("daily_operation/modifier")->ActiveSelf(), c.ModifierShown);
        EXPECT_EQ(panel.GetComponent<UIGoDailyOperationContainer>()->GetCurrentModifierType(), c.Modifier);
    }
    EXPECT_EQ(TextAt(countdown, "daily_operation/modifier/name").Term(), "Bombs/Name");
    EXPECT_EQ(TextAt(countdown, "daily_operation/modifier/short").Term(), "Bombs/Short");

    // The selection changes while the panel stays enabled, and the old name must remain. Only the
    // next enabling would pick up battle royale.
    _rig.Select(ECombatObjectiveType::BATTLE_ROYAL, EBattleModifierType::NONE);
    EXPECT_EQ(TextAt(countdown, "daily_operation/objective/name").Term(), "Domination/Name")
        << "the panel does not follow changes while enabled";
    panel.SetActive(false);
    // ActiveSelf is the object's own flag and not its parent's, so it tells a modifier that was
    // itself switched off from one that is merely under a disabled panel. Bombs from the last case
    // had left the flag on.
    EXPECT_FALSE(countdown.Find("daily_operation/modifier")->ActiveSelf()) << "disabling hides the modifier";
    EXPECT_TRUE(countdown.Find("daily_operation/objective")->ActiveSelf()) << "the objective widget stays";
}

TEST_F(DailyOperationsBattlePanelsTest, TheTargetLineShowsTheObjectivesTargetWhileEnabledAndEmptiesWhenDisabled) {
    // The selection comes before the HUD is made, because the line takes its text when it is
    // enabled, which happens as the template is built.
    _rig.Select(ECombatObjectiveType::DOMINATION, EBattleModifierType::NONE);
    platform::GameObject& hud = _rig.Make("ui/battle/daily_operation_hud");
    platform::GameObject& line = *hud.Find("target_line");
    const std::string shown = line.GetComponent<platform::Text>()->Term();

    line.SetActive(false);
    const std::string disabled = line.GetComponent<platform::Text>()->DisplayedText();
    // A different objective is selected while the line is off. Coming back with the old term would
    // mean it was only shown again and not filled again.
    _rig.Select(ECombatObjectiveType::BATTLE_ROYAL, EBattleModifierType::NONE);
    line.SetActive(true);

    EXPECT_EQ(shown, "Domination/Target");
    EXPECT_EQ(disabled, "");
    EXPECT_EQ(line.GetComponent<platform::Text>()->Term(), "Royale/Target") << "enabling fills it again";
    EXPECT_TRUE(line.GetComponent<platform::Text>()->IsEnabled());
}

// Carnage has no countdown in the rig's visual data, yet its name must show here: the block
// depends on the battle having a modifier and not on that modifier having a timer.
TEST_F(DailyOperationsBattlePanelsTest, TheModifierBlockShowsTheBattlesModifierAndHidesWithoutOne) {
    _rig.Select(ECombatObjectiveType::DOMINATION, EBattleModifierType::CARNAGE);
    platform::GameObject& hud = _rig.Make("ui/battle/daily_operation_hud");
    const bool shownWithCarnage = hud.Find("left_column/modifier/info")->ActiveSelf();
    const std::string name = TextAt(hud, "left_column/modifier/info/name").Term();

    _rig.Select(ECombatObjectiveType::DOMINATION, EBattleModifierType::NONE);
    // By now NONE is selected, but the block must still be showing after the disable. It is the
    // enabling below that reads the selection again and hides it.
    hud.Find("left_column/modifier")->SetActive(false);
    const bool shownAfterDisable = hud.Find("left_column/modifier/info")->ActiveSelf();
    hud.Find("left_column/modifier")->SetActive(true);

    EXPECT_TRUE(shownWithCarnage);
    EXPECT_EQ(name, "Carnage/Name");
    EXPECT_TRUE(shownAfterDisable) << "disabling changes nothing";
    EXPECT_FALSE(hud.Find("left_column/modifier/info")->ActiveSelf());
}

TEST_F(DailyOperationsBattlePanelsTest, AnObjectiveWithoutVisualDataFailsTheRefreshThatAskedForIt) {
    // CAPITAL has no entry in the rig's objective visuals, so looking it up fails.
    _rig.Select(ECombatObjectiveType::CAPITAL, EBattleModifierType::NONE);
    // Building the HUD with this objective must not let the failure escape, or the test would end
    // here. The direct refresh below does pass it on to its caller.
    platform::GameObject& hud = _rig.Make("ui/battle/daily_operation_hud");
    auto& line = *hud.Find("target_line")->GetComponent<UIGameplayDailyOperationWidget>();

    EXPECT_THROW(line.RefreshObjectiveData(), std::logic_error);
}

}  // namespace
}  // namespace brevok::App::DailyOperations::UI
