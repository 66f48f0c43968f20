// The digital countdown: its fixed-width text for the time left, the blinking colon, and when it
// writes the text again.
#include <gtest/gtest.h>

#include <string>

#include "economy/store/ui/StoreUiFixture.h"
#include "economy/store/ui/UITimerWidget.h"
#include "platform/ui/Text.h"

namespace brevok::Store {
namespace {

using store_ui_tests::After;

// A Text and the timer widget share one object, and the tests compare the complete marked-up
// string the widget writes there. SetData shows a new end at once; after that the text changes
// when the manual clock has moved far enough and a frame runs. The clock's second also matters,
// since its parity decides whether minutes and seconds are parted by a colon or a space.
constexpr double Minute = 60.0;
constexpr double Hour = 3600.0;
constexpr double Day = 86'400.0;

class UITimerWidgetTest : public store_ui_tests::StoreUiFixture {
protected:
    void SetUp() override {
        platform::GameObject& timer = Make(R"({"name": "timer", "components": [
            {"type": "Text", "fields": {"rich": false}},
            {"type": "UITimerWidget", "fields": {"timerText": ".", "mspace": 24}}]})");
        _text = timer.GetComponent<platform::Text>();
        _timer = timer.GetComponent<UITimerWidget>();
        ASSERT_NE(_text, nullptr);
        ASSERT_NE(_timer, nullptr);
    }

    // The 24 repeats the mspace value in the template above, so the two have to be changed
    // together.
    static std::string Wrapped(const std::string& time) { return "<mspace=24px>" + time + "</mspace>"; }

    platform::Text* _text = nullptr;
    UITimerWidget* _timer = nullptr;
};

TEST_F(UITimerWidgetTest, WhenCreatedItTurnsRichTextOn) {
    EXPECT_TRUE(_text->Style().rich);
}

TEST_F(UITimerWidgetTest, ShowsTheTwoLargestUnitsInFixedWidthDigitsWithTheColonBlinking) {
    struct Case {
        const char* name;
        int clockSecond;
        double left;
        const char* time;
    };
    // Only the minutes and seconds form blinks: on second 11 the text is "09 05", but 2 h 7 min
    // keeps its colon. Smaller units are dropped, not rounded, so 3 d 4 h 59 min shows 03:04. Two
    // digits are a minimum width, which lets 100 days through whole.
    const Case cases[] = {
        {"75 min", 0, 75 * Minute, "01:15"},
        {"9 min 5 s on an even second", 10, 9 * Minute + 5, "09:05"},
        {"9 min 5 s on an odd second", 11, 9 * Minute + 5, "09 05"},
        {"hours and minutes do not blink", 11, 2 * Hour + 7 * Minute, "02:07"},
        {"3 d 4 h", 0, 3 * Day + 4 * Hour, "03:04"},
        {"days and hours do not blink", 1, 3 * Day + 4 * Hour + 59 * Minute, "03:04"},
        {"exactly one hour", 0, Hour, "01:00"},
        {"59.9 s", 0, 59.9, "00:59"},
        {"100 days keep every digit", 0, 100 * Day, "100:00"},
        {"the end has passed: it stops at zero", 0, -30, "00:00"},
    };
    for (const Case& c : cases) {
        // The clock is set for each case because the colon follows the second of the current time,
        // not that of the time left.
        _clock.now = app::DateTime::FromParts(2026, 3, 5, 10, 0, c.clockSecond, 0, app::DateTimeKind::Local);
        _timer->SetData(After(_clock.now, c.left));
        EXPECT_EQ(_text->DisplayedText(), Wrapped(c.time)) << c.name;
    }
}

TEST_F(UITimerWidgetTest, EachFrameItCountsDownOnlyWhenAWholeSecondHasPassed) {
    _timer->SetData(After(_clock.now, 10));
    ASSERT_EQ(_text->DisplayedText(), Wrapped("00:10"));

    _clock.Advance(0.6);
    Frame();
    EXPECT_EQ(_text->DisplayedText(), Wrapped("00:10")) << "less than a second: the text stays";

    // The clock now stands at 10:00:01, an odd second, so the colon gives way to a space; one
    // second later it returns with 00:08.
    _clock.Advance(0.4);
    Frame();
    EXPECT_EQ(_text->DisplayedText(), Wrapped("00 09")) << "a second on, and an odd one";

    _clock.Advance(1.0);
    Frame();
    EXPECT_EQ(_text->DisplayedText(), Wrapped("00:08"));
}

TEST_F(UITimerWidgetTest, ALaterEndOrAClockSetBackShowsAtOnce) {
    _timer->SetData(After(_clock.now, 10));
    _clock.Advance(0.2);
    Frame();

    _timer->SetData(After(_clock.now, 75 * Minute));
    EXPECT_EQ(_text->DisplayedText(), Wrapped("01:15")) << "the same frame, before a second passed";

    // 75 minutes left plus the hour taken back make 135 minutes, which is 02:15.
    _clock.Advance(-Hour);
    Frame();
    EXPECT_EQ(_text->DisplayedText(), Wrapped("02:15")) << "more time left than shown";
}

}  // namespace
}  // namespace brevok::Store
