// Steps the project's physics2d world once per fixed step, so its triggers report contacts in
// the game the way they do in a battle stage that steps its own world.
#pragma once

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/physics2d/Physics2d.h"

namespace app {

class PhysicsWorldStepper final : public platform::di::IFixedTickable {
public:
    using Inject = platform::di::Inject<platform::PhysicsWorld&>;
    explicit PhysicsWorldStepper(platform::PhysicsWorld& world) : _world(world) {}
    PhysicsWorldStepper(const PhysicsWorldStepper&) = delete;
    PhysicsWorldStepper& operator=(const PhysicsWorldStepper&) = delete;

    void FixedTick() override { _world.Step(); }

private:
    platform::PhysicsWorld& _world;
};

}  // namespace app
