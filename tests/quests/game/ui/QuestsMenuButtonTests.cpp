// The main menu's quests button: shown while a collection is active, a tap opens the default panel,
// and its badge follows quests to collect and rewards to claim.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "quests/game/support/QuestsPopupFixture.h"
#include "quests/library/panel/UIQuestPanelController.h"
#include "quests/library/panel/UIQuestPanelSwitcher.h"
#include "quests/library/panel/UIQuestsPopup.h"
#include "quests/library/systems/ILevelProvider.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/targets/QuestClickController.h"
#include "quests/trophy_road/config/ETrophyRewardState.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/services/TrophyRoadProvider.h"

namespace quests_tests {
namespace {

// Answers the level query from a plain field, so the level stays at 1 unless a test writes to it,
// and none here does.
class Levels final : public Dravik::Quests::QuestSystemActivator::ILevelProvider {
public:
    [[nodiscard]] int AbsoluteLevelNum() const override { return level; }
    int level = 1;
};

// The state controller, the opener and the notification controller sit on the same object as the
// Button, while the badge is a child that starts inactive. The notification controller is given
// both collection ids, so a quest or a reward in either one can light the same dot.
constexpr std::string_view ButtonTemplate = R"({"name": "quests", "components": [
    {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
    {"type": "UIQuestButtonStateController"}, {"type": "UIQuestsOpener"},
    {"type": "UIQuestNotificationController", "fields": {"notificationIcon": "dot",
                                                         "questCollectionIds": ["daily_quest", "weekly_quest"]}}],
  "children": [{"name": "dot", "active": false, "components": [{"type": "RectTransform"}]}]})";

class QuestsMenuButtonTest : public QuestsPopupFixture {
protected:
    void SetUp() override {
        // Bound ahead of Start and of the button, so the binding exists before anything they
        // create could ask for it.
        _container.Bind<Dravik::Quests::QuestSystemActivator::ILevelProvider>().To<Levels>().AsSingle();
        // The daily quest pays 10 points, exactly the threshold of the daily road's one reward,
        // while the weekly quest pays 5 towards a threshold of 50. Collecting the first therefore
        // makes a reward available and collecting the second does not.
        Start({DailyCollection("daily_quest", {PanelQuest("fight", 1, 10)}),
               WeeklyCollection("weekly_quest", {PanelQuest("wins", 1, 5)}, 1)},
              {Road("daily_quest", {10}), Road("weekly_quest", {50})}, false);
        _button = &Make(ButtonTemplate);
        Frame();
    }
    [[nodiscard]] bool DotLit() const { return _button->Find("dot")->ActiveSelf(); }

    platform::GameObject* _button = nullptr;
};

TEST_F(QuestsMenuButtonTest, ShowsOnceACollectionIsActiveAndOpensTheDefaultPanel) {
    EXPECT_FALSE(_button->ActiveSelf());

    Systems().Activate("weekly_quest");
    EXPECT_TRUE(_button->ActiveSelf());
    // The weekly collection became active first, so opening the daily panel shows that the default
    // does not depend on the order of activation.
    Systems().Activate("daily_quest");
    _button->GetComponent<platform::Button>()->Clicked.Invoke();
    // The popup is looked up half a second after the tap, not in the same call.
    Seconds(0.5);

    ASSERT_NE(Popup(), nullptr);
    ASSERT_NE(Switcher().ActivePanel(), nullptr);
    EXPECT_EQ(Switcher().ActivePanel()->QuestsCollectionId(), "daily_quest");
}

TEST_F(QuestsMenuButtonTest, TheBadgeShowsAQuestToCollectOrARewardToClaim) {
    Systems().Activate("daily_quest");
    Systems().Activate("weekly_quest");
    Frame();
    EXPECT_FALSE(DotLit());

    Complete("weekly_quest", "wins");
    EXPECT_TRUE(DotLit()) << "a completed weekly quest";
    Clicks().TryExecute(Quest("weekly_quest", "wins"));
    EXPECT_FALSE(DotLit()) << "collected, 5 of the weekly road's 50 points";

    Complete("daily_quest", "fight");
    EXPECT_TRUE(DotLit()) << "a completed daily quest";
    // Collecting ends the quest's own reason for the dot, but its 10 points make r10 available in
    // the same call. The dot therefore stays lit for another reason, and the reward's state is
    // asserted first to prove which one.
    Clicks().TryExecute(Quest("daily_quest", "fight"));
    ASSERT_EQ(Reward("daily_quest", "r10").State(),
              Dravik::Quests::TrophyRoad::ETrophyRewardState::AVAILABLE);
    EXPECT_TRUE(DotLit()) << "the daily reward at 10 points";

    // The claim goes straight to the provider with no popup open and no frame run afterwards, so
    // the badge has to follow the model itself.
    _container.Resolve<Dravik::Quests::TrophyRoadProvider>().TryClaimReward(
        "daily_quest", Reward("daily_quest", "r10"), "test");
    EXPECT_FALSE(DotLit()) << "claimed";
}

}  // namespace
}  // namespace quests_tests
