// The HUD's gold-rush scores from their shipped templates: shown only in a gold rush, a row per owner
// but Neutral in the owner's colour, and rows that read "score/target" over a bar of the share.
#include "battle_rules/objectives/gold_rush/UIGoldRushObjectiveWidget.h"

#include <gtest/gtest.h>

#include "battle_rules/objectives/gold_rush/GoldRushBattle.h"
#include "battle_rules/objectives/gold_rush/UIGoldRushPlayerScoreItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;
using gold_rush_testing::Config;
using gold_rush_testing::GoldRushBattle;

const std::string& ScoreText(UIGoldRushPlayerScoreItem& item) {
    // This reads the label as displayed, not the item's own value, so a row that computes the
    // score but does not write it is caught. The row needs a child named "score" with a Text, as
    // neither lookup is checked.
    return item.GetGameObject().Find("score")->GetComponent<platform::Text>()->DisplayedText();
}

TEST(UIGoldRushObjectiveWidgetTest, ItShowsARowPerRivalButNeutralOnlyDuringAGoldRush) {
    testing_support::LogCapture log;
    GoldRushBattle battle(Config(1, 100.0f, 10.0f));
    // The widget is made before the battle starts, so it is already there when the gold rush is
    // announced.
    platform::GameObject& root = battle.MakeWidget();
    auto& widget = *root.GetComponent<UIGoldRushObjectiveWidget>();
    platform::GameObject& content = *root.Find("content");
    const bool shownBeforeBattle = content.ActiveSelf();

    battle.Play({{PlayerType::Player}, {PlayerType::Second}, {PlayerType::Third}, {}});
    const bool shownInBattle = content.ActiveSelf();
    battle.At(3).ChangeOwnerByOccupy(PlayerType::Second);
    battle.Seconds(1.0);
    // Giving the mine up stops the score from growing. The 0.4 s that follow let the row's easing
    // catch up, which is what makes the exact comparison below possible.
    battle.At(3).Neutralize();
    battle.Seconds(0.4);

    EXPECT_FALSE(shownBeforeBattle);
    EXPECT_TRUE(shownInBattle);
    // The rows are for Player, Second and Third.
    EXPECT_EQ(widget.ItemCount(), 3);
    EXPECT_EQ(widget.ItemOf(PlayerType::Neutral), nullptr) << "Neutral has a score but no row";
    UIGoldRushPlayerScoreItem* second = widget.ItemOf(PlayerType::Second);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGameObject().Find("owner")->GetComponent<platform::Image>()->GetColor().r, 40)
        << "the owner's area colour";
    // One mine at 10 per second gives about 10 after a second; 9 leaves room for a step or so.
    EXPECT_GT(battle.Runtime().GetScore(PlayerType::Second), 9.0f);
    EXPECT_EQ(second->DisplayedScore(), battle.Runtime().GetScore(PlayerType::Second))
        << "eased to the score";
    // The player held no mine, and its row still shows its zero against the target.
    EXPECT_EQ(ScoreText(*widget.ItemOf(PlayerType::Player)), "0/100");

    battle.Stop();
    EXPECT_FALSE(content.ActiveSelf()) << "hidden once the gold rush is over";
    // This battle has no Third, so rows from the first battle must be reset or hidden, not just
    // shown again.
    battle.Play({{PlayerType::Player}, {PlayerType::Second}, {}});
    EXPECT_TRUE(content.ActiveSelf());
    EXPECT_TRUE(widget.ItemOf(PlayerType::Second)->GetGameObject().ActiveSelf());
    EXPECT_EQ(ScoreText(*widget.ItemOf(PlayerType::Second)), "0/100") << "a new battle starts from 0";
    // The row object is still found for Third but is inactive, so visibility has to be read from
    // the object and not from ItemOf being null.
    EXPECT_FALSE(widget.ItemOf(PlayerType::Third)->GetGameObject().ActiveSelf())
        << "an owner of an earlier battle keeps no row";
    // No Stop comes before this one: starting another objective's battle over a running gold rush
    // must hide the scores too.
    battle.Play({{PlayerType::Player}, {PlayerType::Second}, {}}, ECombatObjectiveType::SKIRMISH);
    EXPECT_FALSE(content.ActiveSelf()) << "another objective's battle shows no scores";
    EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
}

TEST(UIGoldRushObjectiveWidgetTest, DisablingHidesItAndEnablingShowsTheRunningGoldRush) {
    GoldRushBattle battle(Config(1, 100.0f, 1.0f));
    platform::GameObject& root = battle.MakeWidget();
    platform::GameObject& content = *root.Find("content");
    // Disabled before Play, the widget is inactive when the activation is announced.
    root.SetActive(false);

    battle.Play({{PlayerType::Player}, {PlayerType::Second}, {}});
    const bool shownWhileDisabled = content.ActiveSelf();
    // No frame runs between this and the check, so enabling must itself pick up the gold rush
    // already in progress.
    root.SetActive(true);

    EXPECT_FALSE(shownWhileDisabled);
    EXPECT_TRUE(content.ActiveSelf());
}

TEST(UIGoldRushPlayerScoreItemTest, TheRowShowsTheFlooredScoreAgainstTheTargetAndItsShare) {
    GoldRushBattle battle;
    auto& item = *battle.MakeScoreItem().GetComponent<UIGoldRushPlayerScoreItem>();
    struct Case {
        float Score;
        float Target;
        const char* Text;
        float Progress;
    };
    // 37.8 of 100 reads "37" while the bar keeps 0.378, so only the text is floored. A score past
    // the target keeps its number but the bar stops at 1, and a target of zero or below gives a
    // full bar instead of a division.
    const Case cases[] = {
        {37.8f, 100.0f, "37/100", 0.378f}, {0.0f, 50.0f, "0/50", 0.0f},   {150.0f, 100.0f, "150/100", 1.0f},
        {5.0f, 0.0f, "5/0", 1.0f},         {5.0f, -10.0f, "5/-10", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Without animation the text and the bar must be right as soon as the call returns.
        item.ApplyScore(c.Score, c.Target, false);
        EXPECT_EQ(ScoreText(item), c.Text);
        EXPECT_NEAR(item.Progress(), c.Progress, 1e-5f);
    }
}

TEST(UIGoldRushPlayerScoreItemTest, AnAnimatedScoreEasesThereInItsDurationAndLandsExactly) {
    GoldRushBattle battle;
    auto& item = *battle.MakeScoreItem().GetComponent<UIGoldRushPlayerScoreItem>();
    // A start of 10 is set at once, so the ease below has a known range of 30 to cover.
    item.ApplyScore(10.0f, 100.0f, false);

    item.ApplyScore(40.0f, 100.0f, true);
    // Nine frames are half the duration. A linear move would be at 10 + 30 * 0.5 = 25, while
    // out-quad has covered three quarters of the way, about 32.5.
    battle.Frames(9);
    const float halfway = item.DisplayedScore();
    // With 21 frames in all the ease is past its end at about 18.
    battle.Frames(12);

    EXPECT_GT(halfway, 25.0f) << "out-quad is past the middle at half time";
    EXPECT_LT(halfway, 40.0f);
    // The score must end on 40 itself, not close to it, or the floored text could stay at 39.
    EXPECT_EQ(item.DisplayedScore(), 40.0f);
    EXPECT_EQ(ScoreText(item), "40/100");
    EXPECT_FLOAT_EQ(item.Progress(), 0.4f);
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
