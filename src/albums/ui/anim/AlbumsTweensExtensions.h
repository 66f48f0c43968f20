// The counter and progress tweens of the album screens: an integer counted from one value to
// another and written as "{collected}/{total}" into a text, and a slider (an image's fill) moved to
// a value. Both are plain tweens of the given manager, not yet awaited; the caller owns them.
#pragma once

#include <string>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class Image;
class Text;
class TweenManager;
}  // namespace platform

namespace brevok::App::Albums::UI {

class AlbumsTweensExtensions final {
public:
    // Counts from fromCollectedCount to toCollectedCount over duration; each step writes the
    // rounded running value and totalCount as "{0}/{1}". The text must outlive the tween.
    [[nodiscard]] static platform::Tween CreateCounterTween(platform::TweenManager& tweens,
                                                            platform::Text& text, int fromCollectedCount,
                                                            int toCollectedCount, int totalCount,
                                                            float duration, platform::Ease ease);
    // Moves the slider's value (its fill amount, 0..1) to toSliderValue over duration.
    [[nodiscard]] static platform::Tween CreateProgressTween(platform::TweenManager& tweens,
                                                             platform::Image& slider, float toSliderValue,
                                                             float duration, platform::Ease ease);
    // "{collected}/{total}" in plain decimals.
    [[nodiscard]] static std::string FormatCounter(int collected, int total);
};

}  // namespace brevok::App::Albums::UI
