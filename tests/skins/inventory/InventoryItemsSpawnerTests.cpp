// Cards come from a pool: a new instance is injected once as it is made, a parked one comes back
// as it is.
#include "skins/inventory/InventoryItemsSpawner.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/assets/Assets.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameStepper.h"

namespace brevok::Inventory {
namespace {

// Checks the spawner's pool with a real container, asset loader and scene. The fixture registers a
// counting component under the name the template uses, puts scene, assets and injectors into the
// object context, and starts the container. An injection calls Construct with the empty class
// below as its dependency, so the count tells a newly made card from one that came back from the
// pool.
class Services {};

// Stands in for a card: counts the injections it receives.
class CountingCard final : public platform::Component {
public:
    void Construct(Services&) { ++constructs; }
    int constructs = 0;
    std::string _greeting;
};

class InventoryItemsSpawnerTest : public ::testing::Test {
protected:
    InventoryItemsSpawnerTest() {
        // The shared test template "test/injected" holds a child with a "Greeter" component.
        _injectors.Register<CountingCard>(_registry, "Greeter").Field("greeting", &CountingCard::_greeting);
        _objects.scene = &_scene;
        _objects.assets = &_assets;
        _objects.injectors = &_injectors;
        _container.SetObjectContext(&_objects);
        _container.Bind<Services>().AsSingle();
        _container.Start();
    }
    // Disposes the container in the destructor's body, while the scene, assets and injectors are
    // still alive; the members go only after it.
    ~InventoryItemsSpawnerTest() override { _container.Dispose(); }

    static CountingCard& CardOf(platform::GameObject& instance) {
        // The result is dereferenced untested, so the instance must carry the component.
        return *instance.GetComponentInChildren<CountingCard>(true);
    }

    testing_support::FrameStepper _stepper;
    platform::ComponentRegistry _registry;
    platform::di::ComponentInjectors _injectors;
    platform::Assets _assets{_stepper.Loop(), _registry, platform::Assets::DefaultRoot(),
                             "test/manifest.json"};
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::Scene& _scene = _scenes.CreateScene("inventory");
    platform::di::ObjectContext _objects;
    platform::di::Container _container{&_stepper.Loop()};
};

TEST_F(InventoryItemsSpawnerTest, ANewCardIsInjectedOnceAndAParkedOneComesBackAsItIs) {
    InventoryItemsSpawner spawner(_container);

    platform::GameObject* first = spawner.Spawn("test/injected");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(CardOf(*first).constructs, 1);
    ASSERT_TRUE(spawner.Despawn(*first));
    EXPECT_FALSE(first->ActiveSelf());

    // This call takes the parked card and leaves the pool empty, so the next one has to make a new
    // instance.
    platform::GameObject* again = spawner.Spawn("test/injected");
    platform::GameObject* second = spawner.Spawn("test/injected");

    EXPECT_EQ(again, first);
    // Still 1: coming back from the pool runs no second injection.
    EXPECT_EQ(CardOf(*again).constructs, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(CardOf(*second).constructs, 1);
    // The component sits on a child of the template, not on its root, and the typed Spawn gives
    // null for it.
    EXPECT_EQ(spawner.Spawn<CountingCard>("test/injected"), nullptr);
}

}  // namespace
}  // namespace brevok::Inventory
