// The quests popup on the shipped templates: which panel opens, the order of the list, the collect's
// flight into the displayed points, closing during it, quests joining and leaving, the GO button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "menu/ui_kit/TooltipData.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "quests/game/panel/UIQuestContentController.h"
#include "quests/game/support/QuestsPopupFixture.h"
#include "quests/game/ui/QuestPopupController.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/panel/UIQuestItem.h"
#include "quests/library/panel/UIQuestPanelController.h"
#include "quests/library/panel/UIQuestPanelSwitcher.h"
#include "quests/library/panel/UIQuestsPopup.h"
#include "quests/library/targets/QuestClickController.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntitiesContainer.h"

namespace quests_tests {
namespace {

using Dravik::Quests::EQuestState;
using Dravik::Quests::QuestWrapper;
using Dravik::Quests::UIQuestItem;

// Stands in for the view behind the tooltip system and keeps the text term of each request in the
// order received. It reports that no tooltip is showing, whatever was asked of it before.
class RecordingTooltips final : public Dravik::Tooltips::ITooltipView {
public:
    void ShowTooltip(const Dravik::Tooltips::TooltipParams& params,
                     const std::vector<Dravik::Tooltips::TooltipData>&) override {
        terms.push_back(params.TooltipLocalizedString());
    }
    void HideTooltip() override {}
    [[nodiscard]] bool IsShowingTooltip() const override { return false; }
    std::vector<std::string> terms;
};

class QuestsPopupTest : public QuestsPopupFixture {
protected:
    // The daily road has rewards at 10, 30 and 60 points, so a quest worth 12 reaches the first
    // and no other. The weekly collection holds a single quest, enough to give the second tab a
    // panel.
    void StartWith(std::vector<Dravik::Quests::QuestConfig> daily) {
        Start({DailyCollection("daily_quest", std::move(daily)),
               WeeklyCollection("weekly_quest", {PanelQuest("w_wins", 1, 20)}, 1)},
              {Road("daily_quest", {10, 30, 60}), Road("weekly_quest", {40})});
    }

    // Looks in the daily collection only. The daily panel must be open and must list the quest,
    // since the returned reference is taken from the list's current items.
    UIQuestItem& ItemOf(const std::string& id) {
        UIQuestItem* item = List().ItemOf(Quest("daily_quest", id));
        EXPECT_NE(item, nullptr) << id;
        return *item;
    }
    // Raises the click event directly, so neither a pointer position nor anything drawn over the
    // item plays a part.
    void Tap(UIQuestItem& item) { item.GetGameObject().GetComponent<platform::Button>()->Clicked.Invoke(); }
    platform::GameObject* Node(UIQuestItem& item, const std::string& path) {
        return item.GetGameObject().Find(path);
    }
};

TEST_F(QuestsPopupTest, OpensTheDefaultPanelOrTheRequestedOneWithItsTab) {
    struct Case {
        std::string requested;
        std::string shown;
    };
    StartWith({PanelQuest("d_fight", 1, 10)});
    // An empty id means that no panel was asked for, which must fall back to the daily one. Both
    // rounds share one fixture, so each has to close its popup before the next opens.
    for (const Case& c : {Case{"", "daily_quest"}, Case{"weekly_quest", "weekly_quest"}}) {
        // Drops what was recorded before this round, so the exact comparison below sees one opened
        // event and nothing else.
        Analytics().calls.clear();

        Open(c.requested);

        ASSERT_NE(Switcher().ActivePanel(), nullptr) << c.requested;
        EXPECT_EQ(Switcher().ActivePanel()->QuestsCollectionId(), c.shown);
        platform::GameObject& tabs = *Popup()->GetGameObject().Find("panel/tabs");
        const bool dailyShown = c.shown == "daily_quest";
        // Both tabs are checked each time, so a tab left highlighted from the other panel fails as
        // surely as one not highlighted.
        EXPECT_EQ(tabs.Find("daily/active")->ActiveSelf(), dailyShown);
        EXPECT_EQ(tabs.Find("weekly/active")->ActiveSelf(), !dailyShown);
        EXPECT_EQ(Analytics().calls, std::vector<std::string>{"opened:" + c.shown});
        Close();
        EXPECT_EQ(Popup(), nullptr);
    }
}

TEST_F(QuestsPopupTest, ListsCompletedThenAvailableThenCollectedEachByWeight) {
    // The collected quest has the largest weight, 100, yet belongs at the end, because the state
    // is compared before the weight. Among the two available quests the weight decides, so 10
    // comes before 3.
    StartWith({PanelQuest("collected_100", 100, 5), PanelQuest("available_3", 3, 5),
               PanelQuest("completed_5", 5, 5), PanelQuest("available_10", 10, 5)});
    // The states are settled before the popup opens, so this tests the order in which the list is
    // built, not a later move.
    Complete("daily_quest", "collected_100");
    Clicks().TryExecute(Quest("daily_quest", "collected_100"));
    Complete("daily_quest", "completed_5");

    Open();

    const std::vector<std::string> expected{"completed_5", "available_10", "available_3", "collected_100"};
    EXPECT_EQ(Order(), expected);
    EXPECT_EQ(OrderOnScreen(), expected);
}

TEST_F(QuestsPopupTest, ACollectRaisesTheDisplayedPointsOneByOneThenSlidesTheItemToTheEnd) {
    // The quest worth 12 has the smaller weight, 1 against 5, and stands first only because it is
    // completed. Once collected it has to go behind the other one.
    StartWith({PanelQuest("worth_12", 1, 12), PanelQuest("other", 5, 5)});
    Complete("daily_quest", "worth_12");
    Open();
    ASSERT_EQ(Order(), (std::vector<std::string>{"worth_12", "other"}));
    std::vector<int> shown;
    Points("daily_quest").FakePointsAmountChanged.Subscribe([&shown](int points, const std::string&) {
        shown.push_back(points);
    });

    Tap(ItemOf("worth_12"));
    // The tap settles the real points and the quest's state within the call. Only the displayed
    // points lag behind, and the frames below let them catch up.
    EXPECT_EQ(Points("daily_quest").Points(), 12);
    EXPECT_EQ(Quest("daily_quest", "worth_12").QuestState(), EQuestState::COLLECTED);
    bool keptItsPlace = true;
    // Runs until twelve values were shown, with a cap of 120 frames so that a stalled effect fails
    // the checks instead of hanging the test. The item's place is sampled after each frame,
    // including the one that shows the last point.
    for (int frame = 0; frame < 120 && shown.size() < 12; ++frame) {
        Frame();
        keptItsPlace = keptItsPlace && OrderOnScreen().front() == "worth_12";
    }
    // The slide starts after the last point, so the final order is read only once it has had time
    // to finish.
    Seconds(0.6);

    EXPECT_TRUE(keptItsPlace);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(Points("daily_quest").FakePoints(), 12);
    EXPECT_EQ(OrderOnScreen(), (std::vector<std::string>{"other", "worth_12"}));
    EXPECT_TRUE(Node(ItemOf("worth_12"), "done")->ActiveSelf());
}

TEST_F(QuestsPopupTest, ClosingDuringAFlightDropsTheEffectAndShowsTheRealPoints) {
    StartWith({PanelQuest("worth_12", 1, 12)});
    Complete("daily_quest", "worth_12");
    Open();
    Tap(ItemOf("worth_12"));
    // The close must fall in the middle of the flight. The asserts below demand a displayed value
    // strictly between 0 and 12 and a live effect object; without them the test could pass with
    // nothing to interrupt.
    Seconds(0.8);
    ASSERT_GT(Points("daily_quest").FakePoints(), 0);
    ASSERT_LT(Points("daily_quest").FakePoints(), 12);
    // This reference is used only before the hide, because the popup and its children are gone
    // afterwards.
    platform::GameObject& fx = *Popup()->GetGameObject().Find("panel/daily/content/fx");
    ASSERT_GT(fx.ChildCount(), 0);

    Controller().Hide();
    Seconds(0.5);

    EXPECT_EQ(Points("daily_quest").FakePoints(), 12);
    EXPECT_EQ(Points("daily_quest").Points(), 12);
    EXPECT_EQ(Popup(), nullptr);
    // A dropped effect that still paid its particles would push the displayed points past 12
    // during this extra second.
    Seconds(1.0);
    EXPECT_EQ(Points("daily_quest").FakePoints(), 12);
}

TEST_F(QuestsPopupTest, ADisabledQuestLeavesAtOnceAndAnEnabledOneJoinsAtItsPlace) {
    // The weight of 7 puts the gated quest between 9 and 1, so its return has to insert it in the
    // middle and not append it. Its OpenTarget lets the test enable and disable it through
    // Targets().
    StartWith({PanelQuest("first", 9, 5), PanelQuest("gated", 7, 5, 1, {}, {std::make_shared<OpenTarget>()}),
               PanelQuest("last", 1, 5)});
    Open();
    ASSERT_EQ(Order(), (std::vector<std::string>{"first", "gated", "last"}));
    // Taken while the gated quest still holds the second place; the last item must move to exactly
    // this height when the quest leaves.
    const float secondY = platform::RectTransform::Of(ItemOf("gated").GetGameObject()).AnchoredPosition().y;

    Targets().SetOpen(false);

    EXPECT_EQ(Order(), (std::vector<std::string>{"first", "last"}));
    // No frame has run since the target closed, so the gap must be closed in the same call,
    // without a slide.
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(ItemOf("last").GetGameObject()).AnchoredPosition().y,
                    secondY);

    Targets().SetOpen(true);
    // Unlike the removal, the return is checked after half a second, when each item has had time
    // to reach its place.
    Seconds(0.5);

    EXPECT_EQ(OrderOnScreen(), (std::vector<std::string>{"first", "gated", "last"}));
}

TEST_F(QuestsPopupTest, TheGoButtonFollowsTheAvailabilityOfItsActions) {
    // One quest has an action whose availability the test can switch. The other has none and is
    // already completed, which shows that the GO button is then hidden in both of its forms.
    StartWith({PanelQuest("go", 1, 5, 1, {std::make_shared<SwitchClick>()}), PanelQuest("done", 1, 5)});
    Complete("daily_quest", "done");
    Open();
    UIQuestItem& item = ItemOf("go");

    // Going from true to false and back covers a change in each direction. No frame runs between
    // the switch and the checks, so the item must react to the change itself.
    for (bool available : {true, false, true}) {
        Switch().SetAvailable(available);
        EXPECT_EQ(Node(item, "go/available")->ActiveSelf(), available);
        EXPECT_EQ(Node(item, "go/unavailable")->ActiveSelf(), !available);
    }
    EXPECT_FALSE(Node(ItemOf("done"), "go/available")->ActiveSelf());
    EXPECT_FALSE(Node(ItemOf("done"), "go/unavailable")->ActiveSelf());
    EXPECT_TRUE(Node(ItemOf("done"), "glow")->ActiveSelf());

    // The loop ends with the action available, so this tap may run it, and it must run exactly
    // once.
    Tap(item);
    EXPECT_EQ(Switch().executed, 1);
}

TEST_F(QuestsPopupTest, AnUnavailableGoShowsTheQuestsUnavailableText) {
    StartWith({PanelQuest("go", 1, 5, 1, {std::make_shared<SwitchClick>()})});
    RecordingTooltips tooltips;
    _container.Resolve<Dravik::Tooltips::TooltipSystem>().SetView(&tooltips);
    Open();
    // Switched off after the popup is open, so the item has to bring up its unavailable form while
    // it is being shown.
    Switch().SetAvailable(false);

    // The unavailable form has a button of its own, and the tap goes to that one, not to the
    // item's.
    Node(ItemOf("go"), "go/unavailable")->GetComponent<platform::Button>()->Clicked.Invoke();

    EXPECT_EQ(tooltips.terms, std::vector<std::string>{"quests/go_unavailable_offline"});
    // The recorder is a local of this test while the tooltip system lives in the fixture's
    // container, so the pointer must be taken back before the recorder is destroyed.
    _container.Resolve<Dravik::Tooltips::TooltipSystem>().SetView(nullptr);
}

TEST_F(QuestsPopupTest, ATapOnAClaimableMarkerClaimsItsReward) {
    StartWith({PanelQuest("worth_12", 1, 12)});
    Complete("daily_quest", "worth_12");
    Open();
    // Collecting pays 12 points, which passes the threshold of 10 but not that of 30, so r10 is
    // the one reward that can be claimed.
    Tap(ItemOf("worth_12"));
    // Leaves time for the flight to end, so the displayed points have caught up before the marker
    // is tapped.
    Seconds(2.0);
    platform::GameObject& road = *Popup()->GetGameObject().Find("panel/daily/content/trophy/road");
    // There is one marker for each of the thresholds 10, 30 and 60, and child 0 is the marker of
    // r10.
    ASSERT_EQ(road.ChildCount(), 3);

    road.GetChild(0)->GetComponent<platform::Button>()->Clicked.Invoke();

    EXPECT_EQ(Reward("daily_quest", "r10").State(), Dravik::Quests::TrophyRoad::ETrophyRewardState::CLAIMED);
}

TEST_F(QuestsPopupTest, TheProgressIsDoneOverTotalAndFullForAQuestWithNothingToCount) {
    struct Case {
        int completed;
        int total;
        const char* text;
        float fill;
    };
    StartWith({PanelQuest("d_fight", 1, 10)});
    Open();
    UIQuestItem& item = ItemOf("d_fight");
    // Three of four gives a fill of 0.75, and six of four is capped both in the text, as 4/4, and
    // in the fill. Zero of zero counts as full, where a plain division would give NaN, which is
    // why NaN is checked for separately.
    for (const Case& c : {Case{0, 0, "0/0", 1.0f}, Case{0, 4, "0/4", 0.0f}, Case{3, 4, "3/4", 0.75f},
                          Case{6, 4, "4/4", 1.0f}}) {
        SCOPED_TRACE(c.text);
        // The snapshot goes straight to the item, so counts such as six of four need not be
        // reached by playing. The constructor takes the total before the completed count, the
        // reverse of the fields in Case.
        item.UpdateContent(Dravik::Quests::QuestData("q", EQuestState::AVAILABLE, c.total, c.completed,
                                                     "quests/q", 5, "daily_quest", {}, {}),
                           {});

        EXPECT_EQ(Node(item, "progress/label")->GetComponent<platform::Text>()->DisplayedText(), c.text);
        const float fill = Node(item, "progress/fill")->GetComponent<platform::Image>()->FillAmount();
        EXPECT_FALSE(std::isnan(fill));
        EXPECT_FLOAT_EQ(fill, c.fill);
    }
}

TEST_F(QuestsPopupTest, APopupTornDownWithItsSceneLeavesNoShownMarkerBehind) {
    StartWith({PanelQuest("d_fight", 1, 10)});
    Open();
    // The container is resolved from the fixture and outlives the popup, so markers left in it
    // would still be there for the next reader. It holds three entries here, one per reward of the
    // daily road.
    auto& shown = _container.Resolve<Dravik::Quests::TrophyRoad::TrophyRoadRewardEntitiesContainer>();
    ASSERT_EQ(shown.RewardEntities().size(), 3u);

    // Destroys the object without going through the controller's Hide, so the markers must be
    // removed by the destruction itself.
    platform::DestroyImmediate(Popup()->GetGameObject());

    EXPECT_TRUE(shown.RewardEntities().empty());
}

}  // namespace
}  // namespace quests_tests
