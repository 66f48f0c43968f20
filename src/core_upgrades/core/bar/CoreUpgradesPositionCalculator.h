// Where things sit on the rank bar: progress of a stage's bar (0 to 1) seen from the stage on
// screen, and its x on a bar of a given width. Pure functions.
#pragma once

namespace brevok::CoreUpgrades {

class CoreUpgradesPositionCalculator final {
public:
    static constexpr float MIN_X_POSITION = 0.0f;

    // segmentStageNumber - currentStageNumber + progress: a later stage's progress lies one bar
    // further right per stage.
    [[nodiscard]] static float CalculateGlobalProgress(int currentStageNumber, int segmentStageNumber,
                                                       float progress);
    // progress clamped to [0, 1] times parentWidth, from MIN_X_POSITION.
    [[nodiscard]] static float CalculateXPosition(float progress, float parentWidth);
};

}  // namespace brevok::CoreUpgrades
