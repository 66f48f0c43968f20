/*
 * Registers the physics world together with its stepper and the overlap query that reads it.
 */
#include "app/grid/GridPhysicsInstaller.h"

#include "app/grid/ICircleOverlapQuery.h"
#include "app/grid/PhysicsCircleOverlapQuery.h"
#include "app/grid/PhysicsWorldStepper.h"
#include "platform/di/Container.h"
#include "platform/physics2d/Physics2d.h"

namespace app {

void GridPhysicsInstaller::InstallBindings(platform::di::Container& container) {
    // One shared instance, since otherwise the stepper could advance a world the query never
    // reads.
    container.Bind<platform::PhysicsWorld>().AsSingle();
    container.BindInterfacesTo<PhysicsWorldStepper>().AsSingle();
    container.Bind<ICircleOverlapQuery>().To<PhysicsCircleOverlapQuery>().AsSingle();
}

}  // namespace app
