// How an input script finds a named UI element, and presses a developer panel
// page's button: the input module asks, the UI (UiElementFinder) and the
// runner (over the panel) answer, so input knows nothing of either.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace platform {

struct InputTargetLookup {
    enum class Status : std::uint8_t { Ready, Missing, Hidden, NotInteractable, Covered };
    Status status = Status::Missing;
    // Pixels, bottom-left origin, y up: where a press reaches it. Set when Ready.
    glm::vec2 screenPosition{0.0f};
    // Why it is not ready, for messages ("Canvas/Home is showing"; for Covered, the path of what covers it).
    std::string detail;
};

class IInputTargetFinder {
public:
    virtual ~IInputTargetFinder() = default;
    // The element at path (names from a canvas root joined by '/') as the screen shows it now.
    [[nodiscard]] virtual InputTargetLookup Find(std::string_view path) const = 0;
};

class IDevToolButtonPresser {
public:
    virtual ~IDevToolButtonPresser() = default;
    // Presses the button labelled label on the page titled page (without its ":") of tab, now, as
    // a click would. Ready when pressed; otherwise why not (no screen position either way).
    virtual InputTargetLookup Press(std::string_view tab, std::string_view page, std::string_view label) = 0;
};

}  // namespace platform
