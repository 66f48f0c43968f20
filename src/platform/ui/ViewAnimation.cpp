/*
 * Parses a template's effect words into a ViewAnimation, working on a copy that replaces the
 * caller's value once the whole list is accepted.
 */
#include "platform/ui/ViewAnimation.h"

namespace platform {

bool ViewAnimation::TryParseEffects(std::string_view words, ViewAnimation& out, std::string& error) {
    ViewAnimation parsed = out;
    // Effects are replaced, not added to: an empty list succeeds and clears them.
    parsed.fade = false;
    parsed.scale = false;
    parsed.slide = SlideDirection::None;
    std::size_t start = 0;
    while (start < words.size()) {
        const std::size_t end = words.find_first_of(" ,", start);
        const std::string_view word = words.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos ? words.size() : end + 1;
        // Neighbouring separators yield an empty word: "fade, scale" splits into "fade", "" and
        // "scale".
        if (word.empty()) {
            continue;
        }
        if (word == "fade") {
            parsed.fade = true;
        } else if (word == "scale") {
            parsed.scale = true;
        } else if (word == "slide-left") {
            // There is one slide at most, and the last word wins: "slide-left slide-up" slides up.
            parsed.slide = SlideDirection::Left;
        } else if (word == "slide-right") {
            parsed.slide = SlideDirection::Right;
        } else if (word == "slide-up") {
            parsed.slide = SlideDirection::Up;
        } else if (word == "slide-down") {
            parsed.slide = SlideDirection::Down;
        } else {
            error = "unknown effect '" + std::string(word) + "'";
            return false;
        }
    }
    out = parsed;
    return true;
}

}  // namespace platform
