// The skip currency spent on the built game's win screen: with one unit held, a press of the
// multiply offer pays with it, and its spend effect plays over the button's icon on the effects
// layer and goes back to the pool when it ends; with none left the icon stays hidden.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/state/GameplayStateController.h"
#include "composition/harness/ComposedGame.h"
#include "composition/harness/FingerScenarioTest.h"
#include "composition/harness/HumanFinger.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "menu/rewards/UIAnimatedSkipits.h"
#include "menu/rewards/UICommonGetRewardByAdWithSkipitsButtonWidget.h"
#include "platform/scene/GameObject.h"

namespace project {
namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr const char* OfferButton = "MenuCanvas/WINScreen/multiply/button";

class SkipitSpendScenarioTest : public harness::FingerScenarioTest {
protected:
    void SetUp() override {
        Start(harness::ComposedGame::Settings{5, FrameSeconds, 3, {}});
        for (const char* path :
             {"GdprCanvas/GDPRWindow/panel/accept", "ConsentFormCanvas/ConsentForm/panel/accept_all",
              "MenuCanvas/MainMenu/play"}) {
            ASSERT_TRUE(TapWhenShown(path)) << path;
        }
        auto& state = _game->Container().Resolve<brevok::Gameplays::GameplayStateController>();
        ASSERT_TRUE(StepUntil([&state] { return state.IsGameStarted(); }, 30.0));
    }

    [[nodiscard]] std::vector<brevok::Menu::UIAnimatedSkipits*> PlayingEffects() const {
        return _game->Finder()
            .FindObject("MenuCanvas")
            ->GetComponentsInChildren<brevok::Menu::UIAnimatedSkipits>();
    }
};

TEST_F(SkipitSpendScenarioTest, TheWinOfferPaidWithTheLastSkipitPlaysItsEffectOverTheIcon) {
    auto& skipit = *_game->Container().Resolve<Quenby::Currencies::CurrencyManager>().GetCurrency("Skipit");
    skipit.Earn(1.0);
    // What the battle's development "win" button does.
    _game->Container().Resolve<brevok::Gameplays::GameplayCompleteHandler>().Win();
    // The offer is made from level 3 on.
    ASSERT_TRUE(StepUntil([this] { return Ready(OfferButton); }, 30.0))
        << _game->Finder().Find(OfferButton).detail;
    auto* button = _game->Finder()
                       .FindObject(OfferButton)
                       ->GetComponent<brevok::Menu::UICommonGetRewardByAdWithSkipitsButtonWidget>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsSkipitIconVisible());
    EXPECT_TRUE(PlayingEffects().empty());

    _finger->Tap(_game->Finder().Find(OfferButton).screenPosition);
    ASSERT_TRUE(StepUntil([this] { return !PlayingEffects().empty(); }, 1.0)) << "the spend effect plays";
    EXPECT_DOUBLE_EQ(skipit.Amount(), 0.0);
    EXPECT_FALSE(button->IsSkipitIconVisible());

    EXPECT_TRUE(StepUntil([this] { return PlayingEffects().empty(); }, 2.0)) << "and goes back to the pool";
    StepUntil([] { return false; }, 0.5);
    EXPECT_FALSE(button->IsSkipitIconVisible()) << "no unit left to show";
}

}  // namespace
}  // namespace project
