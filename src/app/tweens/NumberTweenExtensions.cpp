#include "app/tweens/NumberTweenExtensions.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "app/formatting/NumberPattern.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"

namespace app {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t DigitsEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}

// The first match of "[+-]?[0-9]+", or empty.
std::string_view FirstInteger(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (IsDigit(text[at])) {
            const std::size_t begin = at > 0 && (text[at - 1] == '+' || text[at - 1] == '-') ? at - 1 : at;
            return text.substr(begin, DigitsEnd(text, at) - begin);
        }
    }
    return {};
}

// The first match of "[+-]?([0-9]*[.])?[0-9]+", or empty.
std::string_view FirstFloat(std::string_view text) {
    for (std::size_t begin = 0; begin < text.size(); ++begin) {
        const std::size_t body = text[begin] == '+' || text[begin] == '-' ? begin + 1 : begin;
        const std::size_t point = DigitsEnd(text, body);
        if (point + 1 < text.size() && text[point] == '.' && IsDigit(text[point + 1])) {
            return text.substr(begin, DigitsEnd(text, point + 1) - begin);
        }
        if (body < text.size() && IsDigit(text[body])) {
            return text.substr(begin, point - begin);
        }
    }
    return {};
}

template <class Number>
Number Read(std::string_view text, std::string_view (*firstNumber)(std::string_view)) {
    const platform::NumberCulture invariant = platform::NumberCulture::Invariant();
    Number value{};
    if (invariant.TryParse(text, value)) {
        return value;
    }
    if (const std::string_view match = firstNumber(text);
        !match.empty() && invariant.TryParse(match, value)) {
        return value;
    }
    return Number{};
}

// A tween of the shown value from start to target; write turns a value into the text.
platform::Tween Count(platform::TweenManager& tweens, platform::Text& text, double start, double target,
                      float duration, std::function<std::string(double)> write) {
    auto progress = [] { return 0.0f; };
    if (start == target) {
        return tweens.To(
            progress, [](float) {}, 1.0f, duration);
    }
    auto show = [label = platform::Ref<platform::Text>(text), write = std::move(write)](double value) {
        if (platform::Text* alive = label.Get()) {
            alive->SetText(write(value));
        }
    };
    return tweens
        .To(
            progress, [show, start, target](float eased) { show(start + (target - start) * eased); }, 1.0f,
            duration)
        .OnComplete([show, target] { show(target); });
}

platform::Tween CountInt(platform::TweenManager& tweens, platform::Text& text, int start, int target,
                         float duration, std::string format) {
    return Count(tweens, text, start, target, duration, [format = std::move(format)](double value) {
        const auto whole = static_cast<std::int64_t>(std::nearbyint(value));
        return format.empty() ? std::to_string(whole) : NumberPattern::FormatInteger(whole, format);
    });
}

platform::Tween CountFloat(platform::TweenManager& tweens, platform::Text& text, float start, float target,
                           float duration, std::string format, char decimalSeparator) {
    if (format.empty()) {
        format = NumberTweenExtensions::PlainFloat;
    }
    return Count(tweens, text, start, target, duration,
                 [format = std::move(format), decimalSeparator](double value) {
                     return NumberPattern::Format(static_cast<float>(value), format, decimalSeparator);
                 });
}

}  // namespace

int NumberTweenExtensions::ReadInt(std::string_view text) {
    return Read<int>(text, FirstInteger);
}

float NumberTweenExtensions::ReadFloat(std::string_view text) {
    return Read<float>(text, FirstFloat);
}

platform::Tween NumberTweenExtensions::TweenTextNumber(platform::TweenManager& tweens, platform::Text& text,
                                                       int target, float duration, std::string format) {
    return CountInt(tweens, text, ReadInt(text.DisplayedText()), target, duration, std::move(format));
}

platform::Tween NumberTweenExtensions::TweenTextNumber(platform::TweenManager& tweens, platform::Text& text,
                                                       int start, int target, float duration,
                                                       std::string format) {
    return CountInt(tweens, text, start, target, duration, std::move(format));
}

platform::Tween NumberTweenExtensions::TweenTextNumber(platform::TweenManager& tweens, platform::Text& text,
                                                       float target, float duration, std::string format) {
    return CountFloat(tweens, text, ReadFloat(text.DisplayedText()), target, duration, std::move(format),
                      '.');
}

platform::Tween NumberTweenExtensions::TweenTextNumber(platform::TweenManager& tweens, platform::Text& text,
                                                       float start, float target, float duration,
                                                       std::string format) {
    return CountFloat(tweens, text, start, target, duration, std::move(format), '.');
}

platform::Tween NumberTweenExtensions::TweenTextNumber(platform::TweenManager& tweens, platform::Text& text,
                                                       float start, float target, float duration,
                                                       std::string format,
                                                       const platform::NumberCulture& provider) {
    return CountFloat(tweens, text, start, target, duration, std::move(format), provider.DecimalSeparator());
}

}  // namespace app
