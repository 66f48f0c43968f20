// What the square grid asks of the 2D physics when it samples the world: one collider that
// overlaps a circle on the given layers. Implemented over the physics module's overlap query;
// colliders are compared by address only. Main thread only.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace platform {
class Collider2D;
}

namespace app {

class ICircleOverlapQuery {
public:
    virtual ~ICircleOverlapQuery() = default;
    // A collider overlapping the circle on a layer of layerMask, or null when there is none.
    [[nodiscard]] virtual const platform::Collider2D* OverlapCircle(glm::vec2 center, float radius,
                                                                    std::int32_t layerMask) const = 0;
};

}  // namespace app
