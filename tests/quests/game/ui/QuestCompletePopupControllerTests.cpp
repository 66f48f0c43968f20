// Completed quests are announced one popup at a time, in completion order; collecting opens none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "quests/game/support/QuestsPopupFixture.h"
#include "quests/game/ui/UIQuestCompletePopup.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/targets/QuestClickController.h"

namespace quests_tests {
namespace {

using brevok::Quests::UI::UIQuestCompletePopup;

class QuestCompletePopupControllerTest : public QuestsPopupFixture {
protected:
    // One kill completes "first" and "second" together but leaves "later", which needs two. That
    // gives one test two completions from a single event and another a quest to complete
    // afterwards.
    void SetUp() override {
        Start({DailyCollection("daily_quest", {PanelQuest("first", 2, 5, 1), PanelQuest("second", 1, 5, 1),
                                               PanelQuest("later", 3, 5, 2)})},
              {Road("daily_quest", {100})});
    }

    // The descriptions shown by the open completed-quest popups, oldest first.
    std::vector<std::string> Shown() {
        // Reads the text's term, not its displayed wording, so the expected values are the
        // "quests/" + id that PanelQuest sets.
        std::vector<std::string> terms;
        for (UIQuestCompletePopup* popup : Open<UIQuestCompletePopup>()) {
            terms.push_back(popup->GetGameObject()
                                .Find("panel/frame/item/description")
                                ->GetComponent<platform::Text>()
                                ->Term());
        }
        return terms;
    }
    // Presses the close button of the oldest open popup, so one must be open. The half second
    // covers both its closing and the opening of the next one in the queue.
    void CloseShown() {
        Open<UIQuestCompletePopup>()
            .front()
            ->GetGameObject()
            .Find("panel/close")
            ->GetComponent<platform::Button>()
            ->Clicked.Invoke();
        Seconds(0.5);
    }
};

TEST_F(QuestCompletePopupControllerTest, QuestsCompletedByOneEventAreAnnouncedOneAfterTheOther) {
    // Records the order in which the quests really change state, so the test does not assume
    // whether "first" or "second" comes first. The size check of 2 also shows that "later" did not
    // change.
    std::vector<std::string> completed;
    States().QuestStateChanged.Subscribe(
        [&completed](Dravik::Quests::QuestWrapper& quest) { completed.push_back("quests/" + quest.Id()); });

    _container.Resolve<KillBehaviour>().Kill();
    Seconds(0.5);
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(Shown(), std::vector<std::string>{completed[0]});

    // Waiting shows that the popup stays until it is closed and that the second quest does not
    // replace it or open beside it.
    Seconds(2.0);
    EXPECT_EQ(Shown(), std::vector<std::string>{completed[0]});
    CloseShown();
    EXPECT_EQ(Shown(), std::vector<std::string>{completed[1]});

    CloseShown();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(QuestCompletePopupControllerTest, AQuestCompletedWhileOneShowsWaitsForItsTurn) {
    Complete("daily_quest", "first");
    Seconds(0.5);
    // Completed while the popup of "first" is still open, so it has to wait; closing that popup is
    // what brings it up.
    Complete("daily_quest", "later");
    Seconds(0.5);
    EXPECT_EQ(Shown(), std::vector<std::string>{"quests/first"});

    CloseShown();

    EXPECT_EQ(Shown(), std::vector<std::string>{"quests/later"});
}

TEST_F(QuestCompletePopupControllerTest, CollectingAQuestOpensNoPopup) {
    Complete("daily_quest", "first");
    Seconds(0.5);
    // The popup for the completion itself has to go first, or the final check could not tell it
    // from one opened by collecting.
    CloseShown();

    Clicks().TryExecute(Quest("daily_quest", "first"));
    Seconds(0.5);

    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace quests_tests
