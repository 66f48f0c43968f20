/*
 * Checks the album progress bar by reading its child objects back from the scene, so a test sees
 * what a player would see and not the bar's inner state. The fixture builds the widget once per
 * test, takes the bar from it, and each test then mixes instant sets with animated ones and
 * advances frames by hand. An instant set serves as the yardstick: however an animation ends, the
 * bar must look as if its target had been set directly.
 */
#include "albums/ui/widgets/UIAlbumProgressSlider.h"

#include <gtest/gtest.h>

#include "albums/ui/support/AlbumsWidgetsRig.h"
#include "albums/ui/widgets/UIAlbumProgressWidget.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace albums_ui_testing {
namespace {

using brevok::App::Albums::UI::UIAlbumProgressSlider;
using brevok::App::Albums::UI::UIAlbumProgressWidget;

// What the bar shows: counter, fill, and the two looks' alphas.
struct Shown {
    // The -1 start values lie outside the 0 to 1 range of fills and alphas, so a field left unset
    // cannot pass for a real reading. The defaulted comparison is exact, floats included: 3/10
    // must give the very float written as 0.3f.
    std::string counter;
    float fill = -1.0f;
    float uncompleted = -1.0f;
    float completed = -1.0f;
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown;
// without it a failed comparison would not print readable values.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << s.counter << " fill " << s.fill << " looks " << s.uncompleted << "/" << s.completed;
}

class UIAlbumProgressSliderTest : public AlbumsWidgetsRig {
protected:
    void SetUp() override {
        Build();
        _widget = Make<UIAlbumProgressWidget>("ui/albums/progress_bar");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use both
        // pointers without checking them.
        ASSERT_NE(_widget, nullptr);
        _bar = _widget->Slider();
        ASSERT_NE(_bar, nullptr);
        Frame();
    }
    Shown Read() const {
        platform::GameObject& bar = _bar->GetGameObject();
        return {bar.Find("counter")->GetComponent<platform::Text>()->DisplayedText(),
                bar.Find("fill")->GetComponent<platform::Image>()->FillAmount(),
                bar.Find("uncompleted")->GetComponent<platform::CanvasGroup>()->Alpha(),
                bar.Find("completed")->GetComponent<platform::CanvasGroup>()->Alpha()};
    }
    // No frame runs between the set and the reading, so a value that only arrived with the next
    // tick would be caught.
    Shown Instant(int collected, int total) {
        _bar->SetData(collected, total);
        return Read();
    }

    UIAlbumProgressWidget* _widget = nullptr;
    UIAlbumProgressSlider* _bar = nullptr;
};

// The counter shows the raw numbers while the fill is clamped: 12/10 fills to 1 and -2/10 to 0. An
// album of 0/0 counts as uncompleted although both numbers are equal.
TEST_F(UIAlbumProgressSliderTest, SetDataShowsCounterFillAndLookAtOnce) {
    struct {
        int collected, total;
        Shown expected;
    } const cases[] = {
        {0, 0, {"0/0", 0.0f, 1.0f, 0.0f}},     {3, 10, {"3/10", 0.3f, 1.0f, 0.0f}},
        {10, 10, {"10/10", 1.0f, 0.0f, 1.0f}}, {12, 10, {"12/10", 1.0f, 0.0f, 1.0f}},
        {-2, 10, {"-2/10", 0.0f, 1.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Instant(c.collected, c.total), c.expected) << c.collected << "/" << c.total;
    }
}

TEST_F(UIAlbumProgressSliderTest, AnAnimationEndedAnyWayLeavesTheSameStateAsTheInstantSet) {
    struct {
        const char* how;
        int from, collected, total;
    } const cases[] = {
        {"finished", 3, 10, 10},      {"token cancelled", 3, 10, 10}, {"disabled", 3, 5, 10},
        {"token cancelled", 0, 7, 9}, {"finished", 2, 5, 10},
    };
    for (const auto& c : cases) {
        // The expected state is taken from the bar itself before the animation, then the next line
        // puts the bar back to its starting point. For 3->10 of 10 that is the completed look,
        // then 3/10 again.
        const Shown expected = Instant(c.collected, c.total);
        _bar->SetData(c.from, c.total);
        platform::CancellationTokenSource cancel;
        platform::Task<void> animation =
            _bar->DOSetData(c.collected, c.total, 0.5f, platform::Ease::OutQuad, cancel.Token());
        // Six frames are 0.1 of the 0.5 seconds, so cancelling or disabling hits an animation that
        // is still running.
        Frame(6);
        const std::string how = c.how;
        if (how == "token cancelled") {
            cancel.Cancel();
        } else if (how == "disabled") {
            _bar->GetGameObject().SetActive(false);
        }
        // The longest case takes three times 0.5 seconds, or 90 frames, so 120 are enough to
        // finish. The interrupted cases get only 3 frames, too few to reach the end by themselves.
        Frame(how == "finished" ? 120 : 3);
        // Undoes the disabled case before the next one, and makes the reading below also prove
        // that enabling the bar again does not disturb the final state.
        _bar->GetGameObject().SetActive(true);

        EXPECT_TRUE(animation.IsCompleted()) << how;
        EXPECT_EQ(Read(), expected) << how << " " << c.from << "->" << c.collected << "/" << c.total;
        EXPECT_FALSE(_bar->IsAnimating());
    }
}

TEST_F(UIAlbumProgressSliderTest, TheCounterRunsUpAndTheCompletedLookFadesInOnlyAfterTheFill) {
    _bar->SetData(3, 10);
    platform::Task<void> animation = _bar->DOSetData(10, 10, 0.5f, platform::Ease::Linear);
    std::vector<std::string> counters;
    int framesToFull = -1;
    float completedWhenFull = -1.0f;
    // The frame limit turns an animation that never completes into a failed expectation instead of
    // a hang.
    for (int frame = 0; frame < 200 && !animation.IsCompleted(); ++frame) {
        Frame();
        const Shown now = Read();
        // Only changes are recorded, so a skipped number or a step backwards would show in the
        // list. Seven steps over 30 linear frames leave about four frames for each number.
        if (counters.empty() || counters.back() != now.counter) {
            counters.push_back(now.counter);
        }
        // Latches the first full frame only. If the fill never gets there, completedWhenFull stays
        // -1 and the check below fails.
        if (framesToFull < 0 && now.fill >= 1.0f) {
            framesToFull = frame + 1;
            completedWhenFull = now.completed;
        }
    }

    EXPECT_EQ(counters,
              (std::vector<std::string>{"3/10", "4/10", "5/10", "6/10", "7/10", "8/10", "9/10", "10/10"}));
    EXPECT_EQ(completedWhenFull, 0.0f) << "the completed look waits for the fill";
    EXPECT_EQ(Read(), (Shown{"10/10", 1.0f, 0.0f, 1.0f}));
}

// A fill that reaches the total is followed by two fades, each as long as the fill: 0.5 seconds
// become 1.5, about 90 frames. 3->5 of 10 stops after the fill, and 0->12 of 10 counts as
// completion too.
TEST_F(UIAlbumProgressSliderTest, ReachingCompletionAddsTwoFadesToTheFillsDuration) {
    struct {
        int from, to, total;
        float durations;
    } const cases[] = {{3, 10, 10, 3.0f}, {3, 5, 10, 1.0f}, {0, 12, 10, 3.0f}};
    for (const auto& c : cases) {
        _bar->SetData(c.from, c.total);
        platform::Task<void> animation = _bar->DOSetData(c.to, c.total, 0.5f, platform::Ease::Linear);
        int frames = 0;
        while (!animation.IsCompleted() && frames < 400) {
            Frame();
            ++frames;
        }
        // 60 frames a second; the task resumes in the tick after the sequence ends.
        EXPECT_NEAR(frames / 60.0f, 0.5f * c.durations, 3.0f / 60.0f) << c.from << "->" << c.to;
    }
}

TEST_F(UIAlbumProgressSliderTest, ANewerSetKeepsItsValuesWhenTheOlderAnimationWindsDown) {
    _bar->SetData(0, 10);
    platform::Task<void> older = _bar->DOSetData(8, 10, 1.0f, platform::Ease::Linear);
    Frame(5);

    // Interrupts the older animation after 5 of its 60 frames. The frames that follow give it time
    // to wind down, when a late write of its own target would replace 2/10 with 8/10.
    _bar->SetData(2, 10);
    Frame(5);

    EXPECT_TRUE(older.IsCompleted());
    EXPECT_EQ(Read(), (Shown{"2/10", 0.2f, 1.0f, 0.0f}));
}

TEST_F(UIAlbumProgressSliderTest, TheAlbumWidgetCountsUnlockedStickersOfEverySet) {
    // The unlocked counts 4, 1 and 0 add up to 5, and three sets of four give the 12.
    _widget->SetData(MakeAlbum(3, 4, {4, 1, 0}));
    EXPECT_EQ(Read().counter, "5/12");

    _widget->ResetProgress();
    EXPECT_EQ(Read(), (Shown{"0/0", 0.0f, 1.0f, 0.0f}));
}

}  // namespace
}  // namespace albums_ui_testing
