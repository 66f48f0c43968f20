// Linear remapping between ranges. Any thread.
#pragma once

namespace app {

class MathExtensions {
public:
    // value moved from [fromMin, fromMax] to [toMin, toMax], not clamped (15 in [0, 10] -> [0, 100]
    // gives 150). An empty source range divides by zero; the caller keeps it non-empty.
    [[nodiscard]] static constexpr float Remap(float value, float fromMin, float fromMax, float toMin,
                                               float toMax) {
        return (value - fromMin) * (toMax - toMin) / (fromMax - fromMin) + toMin;
    }
};

}  // namespace app
