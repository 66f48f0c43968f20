/*
 * Builds two tweens whose setters look their widget up through a platform::Ref on each step, so a
 * step that finds the widget gone does nothing. The counter writes its start value at once and
 * afterwards only when the rounded number changes, while the progress tween leaves the fill alone
 * until it is stepped.
 */
#include "albums/ui/anim/AlbumsTweensExtensions.h"

#include <cmath>

#include "platform/scene/Ref.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brevok::App::Albums::UI {

std::string AlbumsTweensExtensions::FormatCounter(int collected, int total) {
    return std::to_string(collected) + "/" + std::to_string(total);
}

platform::Tween AlbumsTweensExtensions::CreateCounterTween(platform::TweenManager& tweens,
                                                           platform::Text& text, int fromCollectedCount,
                                                           int toCollectedCount, int totalCount,
                                                           float duration, platform::Ease ease) {
    platform::Ref<platform::Text> target(&text);
    // The last written value, so a step that lands on the same integer writes nothing.
    auto shown = std::make_shared<int>(fromCollectedCount);
    text.SetText(FormatCounter(fromCollectedCount, totalCount));
    // The tween starts from the argument because the text holds a formatted string, not a number
    // that could be read back.
    const auto from = static_cast<float>(fromCollectedCount);
    return tweens
        .To([from] { return from; },
            [target, shown, totalCount](float value) {
                // Rounds to the nearest integer: counting from 3 to 5, a running 3.4 still shows 3
                // and 3.5 shows 4. An ease that overshoots can show a number beyond the target for
                // a moment.
                const int current = static_cast<int>(std::lround(value));
                platform::Text* label = target.Get();
                if (label == nullptr || current == *shown) {
                    return;
                }
                *shown = current;
                label->SetText(FormatCounter(current, totalCount));
            },
            static_cast<float>(toCollectedCount), duration)
        .SetEase(ease);
}

platform::Tween AlbumsTweensExtensions::CreateProgressTween(platform::TweenManager& tweens,
                                                            platform::Image& slider, float toSliderValue,
                                                            float duration, platform::Ease ease) {
    platform::Ref<platform::Image> target(&slider);
    return tweens
        .To(
            [target] {
                const platform::Image* image = target.Get();
                // With the image gone, 0 serves as the start value; the setter then has nothing to
                // write to either.
                return image != nullptr ? image->FillAmount() : 0.0f;
            },
            [target](float value) {
                if (platform::Image* image = target.Get()) {
                    image->SetFillAmount(value);
                }
            },
            toSliderValue, duration)
        .SetEase(ease);
}

}  // namespace brevok::App::Albums::UI
