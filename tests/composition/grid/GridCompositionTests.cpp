/*
 * Starts the composed application headless and checks that a grid and the game loop work on one
 * and the same physics world. Bodies are added to the world resolved from the container, the grid
 * samples it through injection, and one loop step then has to produce a trigger event in it. A
 * grid given another world would miss the box, and a world that was not stepped would report no
 * event.
 */
#include <gtest/gtest.h>

#include "app/grid/Field.h"
#include "app/grid/SquaredGrid.h"
#include "composition/AppComposition.h"
#include "composition/support/HeadlessComposedApp.h"
#include "platform/physics2d/Physics2d.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"
#include "platform/scene/Scene.h"

namespace project {
namespace {

platform::ColliderSettings Placed(glm::vec2 position) {
    platform::ColliderSettings settings;
    settings.pose.position = position;
    return settings;
}

// The game's composition: a grid on a scene object, injected as templates are, samples the
// project's world, and that world is stepped on the fixed step.
TEST(GridCompositionTest, ComposedAppGivesGridsTheProjectsSteppedWorld) {
    testing_support::HeadlessComposedApp game;
    platform::di::Container& container = game.Start();
    auto& world = container.Resolve<platform::PhysicsWorld>();
    platform::ColliderSettings trigger;
    trigger.isTrigger = true;
    trigger.pose.position = {100.0f, 100.0f};
    // The two circles have radius 1 and centres 0.5 apart, so they overlap from the start. They
    // sit far from the grid and leave its nodes alone.
    world.AddCircle(1.0f, {}, trigger);
    world.AddCircle(1.0f, {}, Placed({100.0f, 100.5f}));

    platform::Scene& scene = game.App().Scenes().CreateScene("grid");
    platform::GameObject& object = scene.CreateObject("grid");
    // The field's size is set before the grid is added: two nodes side by side, one to be blocked
    // and one to stay free.
    object.AddComponent<app::Field>().SetCount({2, 1, 1});
    app::SquaredGrid& grid = object.AddComponent<app::SquaredGrid>();
    game.App().Injectors().Inject(grid, container);
    // The box stands on node (1, 0) and must be there before GenerateField samples the world.
    world.AddBox({0.5f, 0.5f}, {}, Placed(glm::vec2(grid.GetWorld(app::Node{true, 1, 0}))));
    grid.GenerateField();
    game.Services().loop.Step(0.025);  // one fixed step

    EXPECT_TRUE(grid.Model().At(0, 0).Walkable);
    EXPECT_FALSE(grid.Model().At(1, 0).Walkable);
    ASSERT_EQ(world.Events().size(), 1u);
    EXPECT_EQ(world.Events()[0].phase, platform::TriggerPhase::Enter);
}

}  // namespace
}  // namespace project
