// ViewAnimation: how a view shows or hides: which effects, how long, after
// what delay, with which ease.
//
// Effects combine: fade (the view's canvas group alpha to or from the hidden
// alpha), scale (local scale to or from the hidden scale factor), and a
// slide to or from one side, by the parent's size along that axis. No
// effect, or no duration and no delay, makes the change instant. In
// templates effects are written as words: "fade scale slide-left" (also
// slide-right, slide-up, slide-down). A value type.
#pragma once

#include <string>
#include <string_view>

#include "platform/tween/Ease.h"

namespace platform {

enum class SlideDirection { None, Left, Right, Up, Down };

struct ViewAnimation {
    bool fade = false;
    bool scale = false;
    SlideDirection slide = SlideDirection::None;
    float duration = 0.25f;
    float startDelay = 0.0f;
    Ease ease = Ease::OutQuad;

    [[nodiscard]] bool HasEffects() const { return fade || scale || slide != SlideDirection::None; }
    [[nodiscard]] bool IsInstant() const { return !HasEffects() || (duration <= 0.0f && startDelay <= 0.0f); }

    // Reads effect words into out's effects (other settings untouched); false
    // with the offending word in error, leaving out's effects as they were.
    static bool TryParseEffects(std::string_view words, ViewAnimation& out, std::string& error);
};

}  // namespace platform
