// The square grid's overlap query answered by a physics2d world: the collider with the lowest id
// among those overlapping the circle on the mask's layers. It reads the world it was given, which
// must outlive it. Main thread only.
#pragma once

#include "app/grid/ICircleOverlapQuery.h"
#include "platform/di/Inject.h"
#include "platform/physics2d/Physics2d.h"

namespace app {

class PhysicsCircleOverlapQuery final : public ICircleOverlapQuery {
public:
    using Inject = platform::di::Inject<platform::PhysicsWorld&>;
    explicit PhysicsCircleOverlapQuery(const platform::PhysicsWorld& world) : _world(world) {}

    [[nodiscard]] const platform::Collider2D* OverlapCircle(glm::vec2 center, float radius,
                                                            std::int32_t layerMask) const override;

private:
    const platform::PhysicsWorld& _world;
};

}  // namespace app
