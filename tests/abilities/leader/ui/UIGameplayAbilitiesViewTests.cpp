// The player's ability panel: shown only with an ability, and what a tap on its button does when the
// leader ability service accepts or refuses the request.
#include <gtest/gtest.h>

#include "abilities/leader/ui/AbilitiesHudFixture.h"
#include "abilities/leader/ui/UIAbilityButtonWidget.h"
#include "abilities/leader/ui/UIAbilityIndicatorWidget.h"
#include "abilities/leader/ui/UIGameplayAbilitiesView.h"
#include "platform/ui/Button.h"

namespace brevok::Abilities::UI {
namespace {

using abilities_hud_testing::Parameters;
using abilities_hud_testing::PlayerType;
using Dravik::Vibrations::EVibrationId;

class UIGameplayAbilitiesViewTest : public abilities_hud_testing::AbilitiesHudFixture {
protected:
    UIGameplayAbilitiesView& Panel() { return *Part<UIGameplayAbilitiesView>("abilities"); }
};

TEST_F(UIGameplayAbilitiesViewTest, TheButtonShowsOnlyWhileThePlayersLeaderHasAnAbility) {
    TakeAbility(PlayerType::Player);
    MakeScreen();
    ShowScreen();
    EXPECT_FALSE(Node("abilities/button")->ActiveSelf());
    EXPECT_EQ(Panel().Presenter(), nullptr);

    GiveAbility(PlayerType::Player, 1.0f);
    // The screen is already shown when the ability arrives, so the panel is told to look again;
    // the button and the presenter are then checked without a frame in between.
    Panel().RefreshAbilitiesPanel();

    EXPECT_TRUE(Node("abilities/button")->ActiveSelf());
    ASSERT_NE(Panel().Presenter(), nullptr);
    EXPECT_EQ(Panel().Button()->ActiveSkillType(), app::ESkillType::LeaderSpeedup);
}

TEST_F(UIGameplayAbilitiesViewTest,
       AnAcceptedTapReportsTheUseAndVibratesWarningARefusedOneOnlyVibratesSelection) {
    // The rows share one screen and service, and their order matters: the refused row needs a time
    // before any battle, which is gone once the accepted row has called StartBattle.
    struct Case {
        const char* name;
        bool battleStarted;
        std::vector<std::pair<std::string, Parameters>> sent;
        std::vector<EVibrationId> vibrations;
    };
    const Case cases[] = {
        // No battle runs yet: the button looks ready, but the service refuses every request.
        {"refused", false, {}, {EVibrationId::SELECTION}},
        {"accepted",
         true,
         {{"level_action",
           {{"type", "leader_ability_use"}, {"id", "leader_1/LeaderSpeedup"}, {"time", "42"}}}},
         {EVibrationId::WARNING}},
    };
    GiveAbility(PlayerType::Player, 1.0f);
    MakeScreen();
    for (const Case& c : cases) {
        if (c.battleStarted) {
            StartBattle({{PlayerType::Player, 10}, {PlayerType::Second, 10}});
        }
        ShowScreen();
        Frame();
        // Cleared after the screen is shown and a frame has run, so that what remains is due to
        // the tap alone.
        Analytics.Sent.clear();
        Haptics.Played.clear();
        // The difference is compared, so uses counted before this tap cannot change the result.
        const int usedBefore = Service().PlayerLeaderAbilityUsedCount();

        // Click must succeed in both rows: the refusal has to come from the service, not from a
        // button that ignores the tap.
        ASSERT_TRUE(Panel().Button()->GetButton()->Click()) << c.name;

        EXPECT_EQ(Analytics.Sent, c.sent) << c.name;
        EXPECT_EQ(Haptics.Played, c.vibrations) << c.name;
        EXPECT_EQ(Service().PlayerLeaderAbilityUsedCount() - usedBefore, c.battleStarted ? 1 : 0) << c.name;
        // Hidden so that the next row shows the screen afresh, this time with a battle running.
        Screen().Hide(true);
    }
}

}  // namespace
}  // namespace brevok::Abilities::UI
