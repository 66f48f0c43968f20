// The localized countdown: which term it picks for the time left, the four parameters it fills,
// and when it writes them again.
#include <gtest/gtest.h>

#include <string>

#include "economy/store/ui/StoreUiFixture.h"
#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "platform/ui/Text.h"

namespace brevok::Store {
namespace {

using store_ui_tests::After;

// The widget is given an end time and the tests read back the term and the four parameters it
// leaves in the Text beside it. SetData writes at once, while later changes need the manual clock
// to move and then a frame to run. The clock moves only when a test moves it, so the time left is
// exact in every check.
constexpr double Minute = 60.0;
constexpr double Hour = 3600.0;
constexpr double Day = 86'400.0;

std::string Parameter(const platform::Text& text, std::string_view name) {
    for (const auto& [existing, value] : text.Parameters()) {
        if (existing == name) {
            return value;
        }
    }
    // Tells a parameter that was not declared from one that is declared but still empty, which the
    // first test depends on.
    return "<missing>";
}

class UILocalizedTimerWidgetTest : public store_ui_tests::StoreUiFixture {
protected:
    void SetUp() override {
        // The "." makes the widget use the Text on its own object, so both components have to sit
        // together here.
        platform::GameObject& timer = Make(R"({"name": "timer", "components": [
            {"type": "Text", "fields": {"text": "--"}},
            {"type": "UILocalizedTimerWidget", "fields": {"localizeComponent": ".",
                "timerMinutesSecondsLocalizedString": "Timer/MinutesSeconds",
                "timerHoursMinutesLocalizedString": "Timer/HoursMinutes",
                "timerDaysHoursLocalizedString": "Timer/DaysHours"}}]})");
        _text = timer.GetComponent<platform::Text>();
        _timer = timer.GetComponent<UILocalizedTimerWidget>();
        // A fatal failure in SetUp skips the test body, so the tests can use both pointers
        // unchecked.
        ASSERT_NE(_text, nullptr);
        ASSERT_NE(_timer, nullptr);
    }

    // "term DAYS HOURS MINUTES SECONDS" as the text holds them.
    std::string Shown() const {
        return _text->Term() + " " + Parameter(*_text, UILocalizedTimerWidget::DAYS) + " " +
               Parameter(*_text, UILocalizedTimerWidget::HOURS) + " " +
               Parameter(*_text, UILocalizedTimerWidget::MINUTES) + " " +
               Parameter(*_text, UILocalizedTimerWidget::SECONDS);
    }

    platform::Text* _text = nullptr;
    UILocalizedTimerWidget* _timer = nullptr;
};

TEST_F(UILocalizedTimerWidgetTest, WhenCreatedItDeclaresTheFourParametersEmpty) {
    EXPECT_EQ(_text->Parameters().size(), 4u);
    for (std::string_view name : {UILocalizedTimerWidget::DAYS, UILocalizedTimerWidget::HOURS,
                                  UILocalizedTimerWidget::MINUTES, UILocalizedTimerWidget::SECONDS}) {
        EXPECT_EQ(Parameter(*_text, name), "") << name;
    }
}

TEST_F(UILocalizedTimerWidgetTest, PicksTheTermByTheTimeLeftAndFillsEveryParameter) {
    struct Case {
        const char* name;
        double left;
        const char* shown;
    };
    // A unit belongs to the larger term from its exact start: 86400 s is DaysHours, while 86399 s
    // is HoursMinutes with 23, 59 and 59. Fractions are cut, not rounded, so 3599.9 s gives 59 and
    // 59. All four parameters are filled, even those the name of the term does not mention.
    const Case cases[] = {
        {"1 d 2 h 3 min 4 s", Day + 2 * Hour + 3 * Minute + 4, "Timer/DaysHours 1 2 3 4"},
        {"exactly one day", Day, "Timer/DaysHours 1 0 0 0"},
        {"a second short of a day", Day - 1, "Timer/HoursMinutes 0 23 59 59"},
        {"30 d 5 h", 30 * Day + 5 * Hour, "Timer/DaysHours 30 5 0 0"},
        {"2 h 3 min 4 s", 2 * Hour + 3 * Minute + 4, "Timer/HoursMinutes 0 2 3 4"},
        {"exactly one hour", Hour, "Timer/HoursMinutes 0 1 0 0"},
        {"59 min 59.9 s", Hour - 0.1, "Timer/MinutesSeconds 0 0 59 59"},
        {"3 min 4 s", 3 * Minute + 4, "Timer/MinutesSeconds 0 0 3 4"},
        {"nothing left", 0, "Timer/MinutesSeconds 0 0 0 0"},
        {"the end has passed: it stops at zero", -65, "Timer/MinutesSeconds 0 0 0 0"},
    };
    for (const Case& c : cases) {
        _timer->SetData(After(_clock.now, c.left));
        EXPECT_EQ(Shown(), c.shown) << c.name;
    }
}

TEST_F(UILocalizedTimerWidgetTest, EachFrameItCountsDownOnlyWhenAWholeSecondHasPassed) {
    _timer->SetData(After(_clock.now, 3 * Minute + 10));
    ASSERT_EQ(Shown(), "Timer/MinutesSeconds 0 0 3 10");

    _clock.Advance(0.9);
    Frame();
    EXPECT_EQ(Shown(), "Timer/MinutesSeconds 0 0 3 10") << "less than a second: the text stays";

    // The 0.9 s and 0.1 s add up to the whole second although a frame ran between them, so the
    // count goes from the last written time, not from the last frame.
    _clock.Advance(0.1);
    Frame();
    EXPECT_EQ(Shown(), "Timer/MinutesSeconds 0 0 3 9");

    // A long gap is caught up in one frame: 189 s left minus 129 s is 60 s, shown as 1 minute.
    _clock.Advance(2 * Minute + 9);
    Frame();
    EXPECT_EQ(Shown(), "Timer/MinutesSeconds 0 0 1 0");
}

TEST_F(UILocalizedTimerWidgetTest, ALaterEndOrAClockSetBackShowsAtOnce) {
    _timer->SetData(After(_clock.now, 10));
    _clock.Advance(0.3);
    Frame();

    _timer->SetData(After(_clock.now, 2 * Hour));
    EXPECT_EQ(Shown(), "Timer/HoursMinutes 0 2 0 0") << "the same frame, before a second passed";

    // The end stays where it was, so an hour back on the clock turns 2 hours left into 3. A check
    // that waited only for the time left to fall would keep the old text.
    _clock.Advance(-Hour);
    Frame();
    EXPECT_EQ(Shown(), "Timer/HoursMinutes 0 3 0 0") << "more time left than shown";
}

}  // namespace
}  // namespace brevok::Store
