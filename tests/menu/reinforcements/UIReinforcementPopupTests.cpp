// The reinforcement offer's popup from its template, on a frozen clock: the reward button's ad
// decides acceptance, the refuse button and the draining bar decide refusal, and the buttons are off
// and the offer's time stands still while an ad is on.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../MenuUiFixture.h"
#include "menu/reinforcements/IReinforcementRewardedAds.h"
#include "menu/reinforcements/UIReinforcementPopup.h"
#include "menu/reinforcements/UIReinforcementRewardButton.h"
#include "menu/ui_kit/UICustomFillBar.h"
#include "support/TaskValue.h"

namespace brevok::Menu {
namespace {

// Rewarded ads whose answer the test gives.
class ScriptedAds final : public IReinforcementRewardedAds {
public:
    [[nodiscard]] bool IsAvailable() const override { return true; }
    // Only one callback is held, so a second show before Finish would replace the first one.
    void ShowRewarded(std::string_view placement, std::function<void(bool)> callback) override {
        Placements.emplace_back(placement);
        _pending = std::move(callback);
    }
    // Needs a ShowRewarded before it, because calling an empty std::function throws. The callback
    // is moved out and the field cleared before the call, so an ad started from inside the
    // callback keeps its own pending entry.
    void Finish(bool success) {
        auto callback = std::move(_pending);
        _pending = nullptr;
        callback(success);
    }

    std::vector<std::string> Placements;

private:
    std::function<void(bool)> _pending;
};

class UIReinforcementPopupTest : public menu_tests::MenuUiFixture {
protected:
    // The ads are bound before the container starts and the popup is resolved. Time scale 0 stops
    // scaled time, so whatever moves in these tests runs on real time. The half second after Show
    // already counts against the offer, and the sums in the tests include it. A failed ASSERT here
    // makes gtest skip the test body.
    void SetUp() override {
        _container.BindInstance<IReinforcementRewardedAds>(_ads);
        _container.Start();
        _stepper.Clock().SetTimeScale(0.0f);
        _popup = _container.Resolve<PopupDISpawnService>().SpawnPopup<UIReinforcementPopup>(
            UIReinforcementPopup::POPUP_NAME, true);
        ASSERT_NE(_popup, nullptr);
        _answer = _popup->Show();
        Seconds(0.5);
        // The tests read RewardButtons()[0], so exactly one button has to exist.
        ASSERT_EQ(_popup->RewardButtons().size(), 1u);
    }

    platform::GameObject& Part(const char* path) { return *_popup->GetGameObject().Find(path); }
    // Raises the Clicked event directly, so a press says nothing about whether the button was
    // interactable; the tests check that separately.
    void Press(const char* path) { Part(path).GetComponent<platform::Button>()->Clicked.Invoke(); }
    [[nodiscard]] bool Answered() const { return _answer.IsCompleted(); }
    // Meaningful only once Answered() is true, which is why the tests assert that first.
    [[nodiscard]] bool Answer() const { return testing_support::ValueOf(_answer); }

    ScriptedAds _ads;
    UIReinforcementPopup* _popup = nullptr;
    platform::Task<bool> _answer;
};

TEST_F(UIReinforcementPopupTest, AGrantedRewardedAdAcceptsTheOffer) {
    Press("card/reward");
    ASSERT_EQ(_ads.Placements, (std::vector<std::string>{"reinforcement"}));
    EXPECT_TRUE(_popup->RewardButtons()[0]->IsClickBlocked()) << "buttons are off while the ad is on";
    EXPECT_FALSE(Part("no_thanks/button").GetComponent<platform::Button>()->IsInteractable());

    _ads.Finish(true);
    Frame(2);

    ASSERT_TRUE(Answered());
    EXPECT_TRUE(Answer());
    EXPECT_FALSE(Part("no_thanks").ActiveSelf());
}

TEST_F(UIReinforcementPopupTest, AFailedAdTurnsTheButtonsBackOnAndTheRefusalStillCounts) {
    Press("card/reward");
    // A failed ad leaves the offer open: no answer yet, and the same popup can still be refused by
    // its own button.
    _ads.Finish(false);
    Frame(2);
    EXPECT_FALSE(Answered());
    EXPECT_FALSE(_popup->RewardButtons()[0]->IsClickBlocked());

    Press("no_thanks/button");
    Frame(2);

    ASSERT_TRUE(Answered());
    EXPECT_FALSE(Answer());
}

TEST_F(UIReinforcementPopupTest, TheBarDrainsInRealTimeAndRunningOutRefusesHalfASecondLater) {
    auto* bar = Part("card/timer").GetComponent<UIKit::UICustomFillBar>();
    const float width = bar->StartWidth();
    ASSERT_GT(width, 0.0f);
    // 0.5 s from SetUp plus 4.5 s is 5 s of the 10 s offer, hence progress 0.5. The tolerance of
    // 0.03 is 0.3 s.
    Seconds(4.5);
    EXPECT_NEAR(_popup->ShowingTimeProgress(), 0.5f, 0.03f)
        << "the time scale is 0, the offer's clock is real";
    // The fill drains by sliding left: at half time its x is minus half of the bar's start width.
    EXPECT_NEAR(Part("card/timer/fill").GetComponent<platform::RectTransform>()->AnchoredPosition().x,
                -0.5f * width, 0.03f * width);

    // Now at 10.2 s: the bar ended at 10 s and the refusal is due at 10.5 s. The further 0.6 s
    // reaches 10.8 s, past it.
    Seconds(5.2);
    EXPECT_FALSE(Answered()) << "the bar is empty; the answer comes 0.5 s later";
    EXPECT_FALSE(Part("no_thanks").ActiveSelf());
    Seconds(0.6);
    ASSERT_TRUE(Answered());
    EXPECT_FALSE(Answer());
}

// The reward button's ad completes (true) or fails (false).
class UIReinforcementPopupAdTest : public UIReinforcementPopupTest,
                                   public ::testing::WithParamInterface<bool> {};

TEST_P(UIReinforcementPopupAdTest, AnAdLongerThanTheOfferHoldsItsTimeUntilItEnds) {
    const bool completes = GetParam();
    // With SetUp's half second this is 2.5 s into the offer, so progress is about 0.25 and about
    // 7.5 s are left.
    Seconds(2.0);
    const float before = _popup->ShowingTimeProgress();
    Press("card/reward");
    ASSERT_TRUE(_popup->IsAdOn());

    // Longer than the whole 10 s offer, so a clock that kept running during the ad would have
    // refused by now.
    Seconds(15.0);
    EXPECT_FALSE(Answered()) << "the offer did not run out during the ad";
    EXPECT_NEAR(_popup->ShowingTimeProgress(), before, 0.01f);
    _ads.Finish(completes);
    Frame(2);

    EXPECT_FALSE(_popup->IsAdOn());
    EXPECT_EQ(Answered(), completes) << "a completed ad is granted at once";
    EXPECT_EQ(_popup->RewardButtons()[0]->IsClickBlocked(), completes) << "a failed ad turns them on";
    // After a failed ad the time runs on from where it stood.
    const float left = (1.0f - before) * 10.0f;
    // Stops 0.3 s short of the bar's end, where a failed ad must still have no answer. The next
    // second ends 0.7 s past it, beyond the half second that the refusal waits.
    Seconds(left - 0.3f);
    EXPECT_EQ(Answered(), completes);
    Seconds(1.0);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Answer(), completes);
}

TEST_P(UIReinforcementPopupAdTest, AnAdStartedAfterTheBarRanOutHoldsTheRefusalUntilItEnds) {
    const bool completes = GetParam();
    // 0.5 s and 9.7 s make 10.2 s, so 0.2 s of the closing half second is used up when the ad
    // starts.
    Seconds(9.7);
    ASSERT_FALSE(Answered());
    ASSERT_FALSE(Part("no_thanks").ActiveSelf()) << "the bar has run out; the refusal is 0.3 s away";
    Press("card/reward");
    Seconds(3.0);
    EXPECT_FALSE(Answered()) << "the refusal waits for the ad";
    _ads.Finish(completes);
    Frame(2);

    EXPECT_EQ(Answered(), completes) << "after a failed ad what was left of the half second runs first";
    // Covers the 0.3 s that a failed ad left over. After a completed ad the answer is already in,
    // and this checks that it stays accepted.
    Seconds(0.5);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Answer(), completes);
}

INSTANTIATE_TEST_SUITE_P(Endings, UIReinforcementPopupAdTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The names have to be unique and made of letters, digits or
                             // underscores; Bool() yields false first, so "Fails" runs before
                             // "Completes".
                             return info.param ? "Completes" : "Fails";
                         });

}  // namespace
}  // namespace brevok::Menu
