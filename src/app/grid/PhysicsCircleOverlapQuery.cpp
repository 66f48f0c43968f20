/*
 * Asks the world for at most one collider through a one-element buffer and turns a count of zero
 * into null.
 */
#include "app/grid/PhysicsCircleOverlapQuery.h"

namespace app {

const platform::Collider2D* PhysicsCircleOverlapQuery::OverlapCircle(glm::vec2 center, float radius,
                                                                     std::int32_t layerMask) const {
    const platform::Collider2D* hit[1] = {nullptr};
    return _world.OverlapCircle(center, radius, layerMask, hit) == 0 ? nullptr : hit[0];
}

}  // namespace app
