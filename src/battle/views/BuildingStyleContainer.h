// A set of decoration colours that follow a building owner's palette: area, base, special
// building and special light slots, each keeping its own alpha. The crown and the skill effect
// decorations hold one and register it with the building's skin setter. Main thread only.
#pragma once

#include <glm/vec4.hpp>

#include "battle/stats/ColorPalette.h"
#include "platform/tween/Tween.h"

namespace platform {
class TweenManager;
}

namespace brevok::Gameplays {

class BuildingStyleContainer final {
public:
    enum class Slot { Area = 0, Base = 1, SpecialBuilding = 2, SpecialLight = 3 };

    explicit BuildingStyleContainer(platform::TweenManager& tweens) : _tweens(tweens) {}
    ~BuildingStyleContainer();
    BuildingStyleContainer(const BuildingStyleContainer&) = delete;
    BuildingStyleContainer& operator=(const BuildingStyleContainer&) = delete;

    // Takes the palette's colours, keeping each slot's alpha; animated over 0.5 s.
    void SetAdditionalStyle(const ColorPalette& palette, bool animated, bool isActive);
    // Completes a running colour change (the decoration is hidden).
    void Disable();
    [[nodiscard]] const glm::vec4& ColorOf(Slot slot) const { return _colors[static_cast<int>(slot)]; }
    void SetAlpha(Slot slot, float alpha) { _colors[static_cast<int>(slot)].a = alpha; }

private:
    platform::TweenManager& _tweens;
    glm::vec4 _colors[4]{glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f)};
    platform::Sequence _changeColorTween;
};

}  // namespace brevok::Gameplays
