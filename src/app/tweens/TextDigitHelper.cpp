#include "app/tweens/TextDigitHelper.h"

#include <cmath>
#include <limits>
#include <utility>

#include "app/formatting/NumberPattern.h"
#include "app/tweens/NumberTweenExtensions.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"

namespace app {
namespace {

std::int64_t Floor(float value) {
    // 2^63 is exact as a float; the cast of anything at or past it would be undefined.
    constexpr float limit = 9223372036854775808.0f;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value < -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(std::floor(value));
}

// format with every "{0}" replaced by value.
std::string Fill(std::string_view format, std::string_view value) {
    constexpr std::string_view placeholder = "{0}";
    std::string text;
    std::size_t from = 0;
    for (std::size_t at = format.find(placeholder); at != std::string_view::npos;
         at = format.find(placeholder, from)) {
        text.append(format.substr(from, at - from)).append(value);
        from = at + placeholder.size();
    }
    return text.append(format.substr(from));
}

}  // namespace

void TextDigitHelper::FormatSet(platform::Text& text, std::int64_t value, std::string_view format) {
    text.SetText(Fill(format, NumberPattern::FormatInteger(value, NumberPattern::GroupedInteger)));
}

void TextDigitHelper::SetPriceToText(platform::Text& text, std::string_view format, float value) {
    FormatSet(text, Floor(value), format);
}

void TextDigitHelper::SetValueToText(platform::Text& text, std::string_view format, float value) {
    text.SetText(Fill(format, NumberPattern::Format(value, NumberTweenExtensions::PlainFloat)));
}

platform::Tween TextDigitHelper::AnimateDigitsForPrice(platform::TweenManager& tweens, platform::Text& text,
                                                       int from, int to, float duration, std::string format,
                                                       std::function<void()> callback) {
    tweens.Kill(platform::TweenTag(&text));
    text.SetText(Fill(format, std::to_string(from)));
    platform::Tween tween =
        tweens
            .To([from] { return static_cast<float>(from); },
                [label = platform::Ref<platform::Text>(text), format = std::move(format)](float value) {
                    if (platform::Text* alive = label.Get()) {
                        SetPriceToText(*alive, format, value);
                    }
                },
                static_cast<float>(to), duration)
            .SetId(platform::TweenTag(&text));
    if (callback) {
        tween.OnComplete(std::move(callback));
    }
    return tween;
}

platform::Task<void> TextDigitHelper::AnimateDigitsAsync(platform::TweenManager& tweens, platform::Text& text,
                                                         float from, float to, float duration,
                                                         std::function<std::string(float)> format,
                                                         platform::CancellationToken token) {
    tweens.Kill(platform::TweenTag(&text));
    text.SetText(format(from));
    platform::Tween tween = tweens
                                .To([from] { return from; },
                                    [label = platform::Ref<platform::Text>(text), format](float value) {
                                        if (platform::Text* alive = label.Get()) {
                                            alive->SetText(format(value));
                                        }
                                    },
                                    to, duration)
                                .SetId(platform::TweenTag(&text));
    const platform::CancellationRegistration stop = token.Register([tween]() mutable { tween.Kill(); });
    // The predicate only refers to the handle: under g++ 12 a capture with a destructor in a
    // co_await operand is released twice.
    co_await platform::WaitUntil([&tween] { return !tween.IsActive(); });
}

}  // namespace app
