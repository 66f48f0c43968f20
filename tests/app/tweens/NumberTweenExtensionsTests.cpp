/*
 * Checks tweens that count a number up inside a Text. The start value is either given or read out
 * of the text already shown, and each step writes the current number in a format and, if asked, a
 * culture. The fixture's manual clock moves a quarter of a second per frame, so the number at each
 * checkpoint can be worked out by hand.
 */
#include "app/tweens/NumberTweenExtensions.h"

#include <gtest/gtest.h>

#include <functional>

#include "TextTweenFixture.h"
#include "platform/store/NumberCulture.h"

namespace app {
namespace {

class NumberTweenExtensionsTest : public tween_tests::TextTweenFixture {
protected:
    // A quarter of a second, then the rest of the second.
    void Quarter() { Frames(1); }
    // After Quarter this makes 1.25 seconds, past the one-second duration used by the tweens here.
    void ToTheEnd() { Frames(4); }
};

TEST_F(NumberTweenExtensionsTest, TheShownNumberIsTheWholeTextElseItsFirstNumberElseZero) {
    struct IntCase {
        const char* text;
        int value;
    };
    // A sign directly before the digits counts ("a-3b" is -3), while a comma ends the number, so
    // "1,500" reads as 1.
    const IntCase ints[] = {
        {"12", 12},   {" -7 ", -7}, {"+5", 5},   {"x12y", 12},
        {"a-3b", -3}, {"1,500", 1}, {"none", 0}, {"99999999999", 0},  // too large for an int
    };
    for (const IntCase& c : ints) {
        EXPECT_EQ(NumberTweenExtensions::ReadInt(c.text), c.value) << c.text;
    }
    struct FloatCase {
        const char* text;
        float value;
    };
    // The digit before the point may be missing ("-.5"), and a second point ends the number, so
    // "1.2.3" gives 1.2.
    const FloatCase floats[] = {
        {"1.5", 1.5f}, {"v-.5x", -0.5f}, {"x12.y", 12.0f}, {"1.2.3", 1.2f}, {"", 0.0f}, {"n/a", 0.0f},
    };
    for (const FloatCase& c : floats) {
        EXPECT_FLOAT_EQ(NumberTweenExtensions::ReadFloat(c.text), c.value) << c.text;
    }
}

TEST_F(NumberTweenExtensionsTest, CountsFromTheStartToTheTargetInTheFormat) {
    using Make = std::function<platform::Tween(platform::TweenManager&, platform::Text&)>;
    struct Case {
        const char* name;
        const char* text;
        Make make;
        const char* afterAQuarter;
        const char* atTheEnd;
    };
    // The middle value is start + (target - start) / 4: 12 to 20 shows 14, 1000 to 3000 shows
    // 1,500, and 1.5 to 3.5 shows 2. From 0 to 2.5 it is 0.625, which the one-decimal format cuts
    // to 0,6 with the Russian comma.
    const Case cases[] = {
        {"the first digits of the text", "x12y",
         [](auto& tweens, auto& text) {
             return NumberTweenExtensions::TweenTextNumber(tweens, text, 20, 1.0f);
         },
         "14", "20"},
        {"a text without digits", "none",
         [](auto& tweens, auto& text) {
             return NumberTweenExtensions::TweenTextNumber(tweens, text, 8, 1.0f);
         },
         "2", "8"},
        {"a given start, grouped", "",
         [](auto& tweens, auto& text) {
             return NumberTweenExtensions::TweenTextNumber(tweens, text, 1000, 3000, 1.0f, "#,##0");
         },
         "1,500", "3,000"},
        {"a float read from the text", "v1.5x",
         [](auto& tweens, auto& text) {
             return NumberTweenExtensions::TweenTextNumber(tweens, text, 3.5f, 1.0f, "0.##");
         },
         "2", "3.5"},
        {"a float in a culture", "",
         [](auto& tweens, auto& text) {
             platform::NumberCulture russian = platform::NumberCulture::Invariant();
             // EXPECT rather than ASSERT: a failing ASSERT returns without a value, which does not
             // compile in a lambda that returns a tween.
             EXPECT_TRUE(platform::NumberCulture::TryFind("ru-RU", russian));
             return NumberTweenExtensions::TweenTextNumber(tweens, text, 0.0f, 2.5f, 1.0f, "0.0", russian);
         },
         "0,6", "2,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Text& text = NewText(c.text);
        // The expected quarter values hold for even progress, so the ease is set to Linear before
        // the first frame runs.
        c.make(_tweens, text).SetEase(platform::Ease::Linear);

        Quarter();
        EXPECT_EQ(text.DisplayedText(), c.afterAQuarter);
        ToTheEnd();
        EXPECT_EQ(text.DisplayedText(), c.atTheEnd);
    }
}

TEST_F(NumberTweenExtensionsTest, AStartEqualToTheTargetLeavesTheTextAsItIs) {
    platform::Text& read = NewText("Level 5");
    platform::Text& given = NewText("five");

    // "Level 5" already reads as 5. A single write would turn it into "5.00", so the unchanged
    // text proves that none took place.
    platform::Tween fromText = NumberTweenExtensions::TweenTextNumber(_tweens, read, 5, 1.0f, "0.00");
    // With the start given, the text is not consulted: "five" would read as 0, yet 2 to 2 still
    // counts as nothing to do.
    platform::Tween fromStart = NumberTweenExtensions::TweenTextNumber(_tweens, given, 2.0f, 2.0f, 1.0f);
    Quarter();

    EXPECT_TRUE(fromText.IsActive()) << "the tween is still given back";
    ToTheEnd();
    EXPECT_FALSE(fromText.IsActive());
    EXPECT_FALSE(fromStart.IsActive());
    EXPECT_EQ(read.DisplayedText(), "Level 5");
    EXPECT_EQ(given.DisplayedText(), "five");
}

TEST_F(NumberTweenExtensionsTest, ATextDestroyedWhileCountingIsLeftAlone) {
    platform::Text& text = NewText("0");
    platform::Tween tween = NumberTweenExtensions::TweenTextNumber(_tweens, text, 10, 1.0f);
    Quarter();

    // From here on the reference text is dangling, so the test asks only the tween handle. The
    // frames that follow run with the component gone.
    platform::DestroyImmediate(text.GetGameObject());
    ToTheEnd();

    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace app
