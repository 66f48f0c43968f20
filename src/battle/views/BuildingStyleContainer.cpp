/*
 * Recolours four decoration slots from a palette, either at once or through one sequence that
 * moves them together. A new style stops the running change and carries on from the colours
 * reached so far.
 */
#include "battle/views/BuildingStyleContainer.h"

#include "battle/views/LinearColor.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays {

BuildingStyleContainer::~BuildingStyleContainer() {
    _changeColorTween.Kill(false);
}

void BuildingStyleContainer::SetAdditionalStyle(const ColorPalette& palette, bool animated, bool) {
    _changeColorTween.Kill(false);
    _changeColorTween = {};
    // The order must match the Slot values, because ColorOf uses a slot's number as the index.
    const glm::vec4 targets[4] = {ToLinear(palette.Area.Color), ToLinear(palette.Base.Color),
                                  ToLinear(palette.SpecialBuildingColor),
                                  ToLinear(palette.SpecialLightColor)};
    if (!animated) {
        for (int i = 0; i < 4; ++i) {
            _colors[i] = {targets[i].r, targets[i].g, targets[i].b, _colors[i].a};
        }
        return;
    }
    _changeColorTween = _tweens.NewSequence();
    for (int i = 0; i < 4; ++i) {
        glm::vec4& color = _colors[i];
        // The end value takes the slot's present alpha, so the animation changes only red, green
        // and blue.
        const glm::vec4 end{targets[i].r, targets[i].g, targets[i].b, color.a};
        _changeColorTween.Join(_tweens.To([&color] { return color; },
                                          [&color](const glm::vec4& value) { color = value; }, end, 0.5f));
    }
    _changeColorTween.OnComplete([this] { _changeColorTween = {}; });
}

void BuildingStyleContainer::Disable() {
    // Jumps to the end colours, so the decoration is not left between two palettes when it is
    // shown again.
    _changeColorTween.Kill(true);
    _changeColorTween = {};
}

}  // namespace brevok::Gameplays
