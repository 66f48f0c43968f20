// How an input script finds a named UI element: the input module asks, the
// UI answers (UiElementFinder), so input knows nothing of canvases.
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

}  // namespace platform
