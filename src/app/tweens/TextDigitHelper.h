// Writes prices and values into a text through a format ("{0}" stands for the number), and counts
// them there.
//
// The price text of a whole number has grouped thousands and no decimals ("12,345"). The counts
// are tweens whose id is the text, so starting one kills whatever tween the text has (by id or
// target, without completing it). They hold the text weakly and go on without touching it once
// it is destroyed. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiFwd.h"

namespace app {

class TextDigitHelper {
public:
    // Kills the text's tweens, writes format with from as plain digits, then counts from from to
    // to over duration seconds, writing the price text of each value (SetPriceToText); callback,
    // when given, runs on completion. The tween's id is the text.
    static platform::Tween AnimateDigitsForPrice(platform::TweenManager& tweens, platform::Text& text,
                                                 int from, int to, float duration, std::string format,
                                                 std::function<void()> callback = {});
    // Kills the text's tweens, writes format(from), then counts to to over duration seconds,
    // writing format(value) at each step. Ends when the count does; a cancel kills the count
    // where it is, and the task still ends normally.
    static platform::Task<void> AnimateDigitsAsync(platform::TweenManager& tweens, platform::Text& text,
                                                   float from, float to, float duration,
                                                   std::function<std::string(float)> format,
                                                   platform::CancellationToken token = {});

    // format with the price text of value.
    static void FormatSet(platform::Text& text, std::int64_t value, std::string_view format);
    // format with the price text of the largest whole number not above value (NaN reads as 0).
    static void SetPriceToText(platform::Text& text, std::string_view format, float value);
    // format with value as a plain float (NumberTweenExtensions::PlainFloat).
    static void SetValueToText(platform::Text& text, std::string_view format, float value);
};

}  // namespace app
