/*
 * Checks how numbers are put into a text's "{0}" placeholders, at once or counted over time.
 * Integers and prices are grouped in thousands, plain float values are not. The price count is a
 * tween tagged with its text, so it can be found and killed by that text, and starting it kills
 * the text's other tweens. The async count returns a task and accepts a cancellation token.
 */
#include "app/tweens/TextDigitHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "TextTweenFixture.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/ui/UiTweens.h"

namespace app {
namespace {

using TextDigitHelperTest = tween_tests::TextTweenFixture;

TEST_F(TextDigitHelperTest, ValuesGoIntoEveryPlaceholderOfTheFormat) {
    platform::Text& text = NewText();
    struct Case {
        std::function<void()> write;
        const char* expected;
    };
    // Prices are rounded down, not towards zero: 1999.9 shows 1,999 and -0.5 shows -1.
    const Case cases[] = {
        {[&] { TextDigitHelper::FormatSet(text, 1234567, "+{0}"); }, "+1,234,567"},
        {[&] { TextDigitHelper::FormatSet(text, std::int64_t{5000000000}, "{0}"); }, "5,000,000,000"},
        {[&] { TextDigitHelper::FormatSet(text, 12, "{0} of {0}"); }, "12 of 12"},
        {[&] { TextDigitHelper::FormatSet(text, 12, "no number"); }, "no number"},
        {[&] { TextDigitHelper::SetPriceToText(text, "{0}", 1999.9f); }, "1,999"},
        {[&] { TextDigitHelper::SetPriceToText(text, "{0}", -0.5f); }, "-1"},
        {[&] { TextDigitHelper::SetValueToText(text, "x{0}", 1.5f); }, "x1.5"},
        {[&] { TextDigitHelper::SetValueToText(text, "{0}", 1234.0f); }, "1234"},
    };
    for (const Case& c : cases) {
        c.write();
        EXPECT_EQ(text.DisplayedText(), c.expected);
    }
}

TEST_F(TextDigitHelperTest, APriceCountShowsThePlainStartThenGroupedThousandsFromTheFirstUpdate) {
    platform::Text& text = NewText("old");
    platform::Tween earlier = platform::UiTween::Fade(_tweens, text, 0.0f, 1.0f);
    int completed = 0;

    TextDigitHelper::AnimateDigitsForPrice(_tweens, text, 1500, 3000, 1.0f, "{0} coins", [&] {
        ++completed;
    }).SetEase(platform::Ease::Linear);
    // The start is written during the call, before any frame, and without grouping; the comma
    // appears with the first update.
    EXPECT_EQ(text.DisplayedText(), "1500 coins");
    EXPECT_FALSE(earlier.IsActive()) << "the text's other tweens are killed";

    Frames(1);
    // A quarter of the way from 1500 to 3000 is 1500 + 375 = 1,875.
    EXPECT_EQ(text.DisplayedText(), "1,875 coins");
    Frames(4);
    EXPECT_EQ(text.DisplayedText(), "3,000 coins");
    // The fifth frame runs past the end, and the callback still fires just once.
    EXPECT_EQ(completed, 1);
}

TEST_F(TextDigitHelperTest, APriceCountIsFoundByItsText) {
    platform::Text& text = NewText();
    int completed = 0;
    platform::Tween tween =
        TextDigitHelper::AnimateDigitsForPrice(_tweens, text, 0, 10, 1.0f, "{0}", [&] { ++completed; });

    // Killing by tag stops the count without running its callback, and the text keeps the start
    // value written by the call.
    EXPECT_EQ(_tweens.Kill(platform::TweenTag(&text)), 1);
    Frames(5);

    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(text.DisplayedText(), "0");
}

TEST_F(TextDigitHelperTest, AnAsyncCountEndsNormallyWhetherItRunsOutOrIsCanceled) {
    struct Case {
        const char* name;
        int cancelAfterFrames;  // -1: never
        const char* shown;
    };
    // The default ease, OutQuad, is at 0.4375 of the way after a quarter of the time.
    const Case cases[] = {{"run out", -1, "v2.0"}, {"canceled", 1, "v0.8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Text& text = NewText();
        platform::CancellationTokenSource source;
        platform::Task<void> task = TextDigitHelper::AnimateDigitsAsync(
            _tweens, text, 0.0f, 2.0f, 1.0f,
            [](float value) { return "v" + std::to_string(value).substr(0, 3); }, source.Token());
        EXPECT_EQ(text.DisplayedText(), "v0.0");
        for (int frame = 0; frame < 8; ++frame) {
            // The cancel comes before the second frame, so one quarter of a second has been
            // counted; -1 matches no frame.
            if (frame == c.cancelAfterFrames) {
                source.Cancel();
            }
            Frames(1);
        }
        // A cancel is not reported as a canceled task here: the count stops where it is and the
        // task completes as usual.
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(text.DisplayedText(), c.shown);
    }
}

}  // namespace
}  // namespace app
