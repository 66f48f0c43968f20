// Tweens that count the number shown in a text from a start to a target.
//
// Formats are NumberPattern patterns ("0", "#,##0", "0.##"); an empty format writes a whole
// number as plain digits and a float as PlainFloat. The start, when not given, is read from the
// text: the whole text as a number, else its first number ("x12y" counts from 12), else 0; a
// number too large for an int reads as no number. Every update writes the current value (an int
// rounded to the nearest, halves to even) and completion writes the target. A start equal to the
// target gives a tween that writes nothing and leaves the text as it is. The tweens hold the text
// weakly: once it is destroyed they go on without touching it. The caller may kill, ease or
// delay the returned tween. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/store/NumberCulture.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiFwd.h"

namespace app {

class NumberTweenExtensions {
public:
    // Up to seven significant digits, no exponent, trailing zeros dropped ("1.5", "12").
    static constexpr std::string_view PlainFloat = "0.#######";

    // Counts from the int the text shows to target over duration seconds.
    static platform::Tween TweenTextNumber(platform::TweenManager& tweens, platform::Text& text, int target,
                                           float duration, std::string format = {});
    static platform::Tween TweenTextNumber(platform::TweenManager& tweens, platform::Text& text, int start,
                                           int target, float duration, std::string format = {});
    // Counts from the float the text shows (read with '.' as the decimal point) to target.
    static platform::Tween TweenTextNumber(platform::TweenManager& tweens, platform::Text& text, float target,
                                           float duration, std::string format = {});
    static platform::Tween TweenTextNumber(platform::TweenManager& tweens, platform::Text& text, float start,
                                           float target, float duration, std::string format = {});
    // The same, written with the culture's decimal separator.
    static platform::Tween TweenTextNumber(platform::TweenManager& tweens, platform::Text& text, float start,
                                           float target, float duration, std::string format,
                                           const platform::NumberCulture& provider);

    // The int the text shows, by the rules above.
    [[nodiscard]] static int ReadInt(std::string_view text);
    // The float the text shows, by the rules above.
    [[nodiscard]] static float ReadFloat(std::string_view text);
};

}  // namespace app
