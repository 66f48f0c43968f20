// Layer masks: one bit per layer, layers 0-31; layer numbers wrap modulo 32. Any thread.
#pragma once

#include <cstdint>

namespace app {

class LayerMaskExtensions {
public:
    // True when layer's bit is set in mask.
    [[nodiscard]] static constexpr bool IsOverlapLayer(std::int32_t mask, int layer) {
        return mask == (mask | LayerToLayerMask(layer));
    }
    // The mask with only layer's bit set.
    [[nodiscard]] static constexpr std::int32_t LayerToLayerMask(int layer) {
        return static_cast<std::int32_t>(std::uint32_t{1} << (static_cast<unsigned>(layer) & 31u));
    }
};

}  // namespace app
