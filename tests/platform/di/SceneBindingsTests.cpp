/*
 * Checks that a container stops calling and handing out a component once the scene has destroyed
 * it. Ticker implements the container hooks and notes each call as well as its own destruction, so
 * the entries after "destroyed" reveal late calls. World bundles the scenes, assets and project
 * context; a test installs its bindings, starts the context, steps frames to see the hooks run,
 * ends the component, then steps and disposes once more.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/Di.h"
#include "support/FrameStepper.h"

namespace platform::di {
namespace {

std::vector<std::string>* journal = nullptr;

void Note(const std::string& text) {
    if (journal != nullptr) {
        journal->push_back(text);
    }
}

class Greetings {};

// A component in every container hook; notes each call and its destruction.
class Ticker final : public Component,
                     public IInitializable,
                     public ITickable,
                     public IFixedTickable,
                     public ILateTickable,
                     public IDisposable {
public:
    void Construct(Greetings&) { Note("construct"); }
    void Initialize() override { Note("initialize"); }
    void Tick() override { Note("tick"); }
    void FixedTick() override { Note("fixed tick"); }
    void LateTick() override { Note("late tick"); }
    void Dispose() override { Note("dispose"); }
    std::string _greeting;

protected:
    // Leaves the marker that CallsAfterDestruction searches for, so the two strings must match.
    void OnDestroy() override { Note("destroyed"); }
};

// The scene side of a project: a persistent scene, assets and a project container.
struct World {
    // Leaves the context unstarted, so a test can still add installers before it calls Start.
    World() {
        // The shared test template names its component "Greeter".
        injectors.Register<Ticker>(registry, "Greeter").Field("greeting", &Ticker::_greeting);
        context.AddInstaller([](Container& container) { container.Bind<Greetings>().AsSingle(); });
    }
    Container& Project() { return context.GetContainer(); }

    // The members below are built from the earlier ones, so the order must be kept: the stepper
    // comes first and is destroyed last.
    testing_support::FrameStepper stepper;
    SceneManager scenes{stepper.Loop()};
    ComponentRegistry registry;
    ComponentInjectors injectors;
    Assets assets{stepper.Loop(), registry, Assets::DefaultRoot(), "test/manifest.json"};
    ProjectContext context{stepper.Loop(), scenes, &assets, injectors};
};

// Whatever was noted after "destroyed"; the whole journal when it is missing.
std::vector<std::string> CallsAfterDestruction(const std::vector<std::string>& notes) {
    // Stops at the first marker: tick, destroyed, tick gives back one tick. Returning everything
    // when there is no marker makes a check for an empty result fail instead of passing unnoticed.
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (notes[i] == "destroyed") {
            return {notes.begin() + static_cast<std::ptrdiff_t>(i) + 1, notes.end()};
        }
    }
    return notes;
}

class SceneBindingsTest : public ::testing::Test {
protected:
    // A test's World is local to its body and dies before TearDown, so notes made during its
    // teardown still go into a live vector.
    void SetUp() override { journal = &_journal; }
    void TearDown() override { journal = nullptr; }

    std::vector<std::string> _journal;
};

TEST_F(SceneBindingsTest, ADestroyedComponentIsNeverCalledNorHandedOutAgain) {
    // One way of binding a component. Each of the five forms is run against each of the three
    // endings, 15 rounds in all.
    struct Form {
        const char* name;
        std::function<void(Container&, Scene&)> bind;
    };
    const Form forms[] = {
        {"new component on a new object",
         [](Container& c, Scene&) {
             c.BindInterfacesAndSelfTo<Ticker>().FromNewComponentOnNewGameObject().AsSingle();
         }},
        {"component in a new template",
         [](Container& c, Scene&) {
             c.BindInterfacesAndSelfTo<Ticker>().FromComponentInNewTemplate("test/injected");
         }},
        {"instance of a component",
         [](Container& c, Scene& scene) {
             c.BindInterfacesAndSelfTo<Ticker>().FromInstance(
                 scene.CreateObject("ticker").AddComponent<Ticker>());
         }},
        {"method giving a component",
         [](Container& c, Scene& scene) {
             GameObject& object = scene.CreateObject("ticker");
             // The component is added only when the method runs. The captured name is itself a
             // reference, so it leads to the scene's object and stays good after this function
             // returns.
             c.BindInterfacesAndSelfTo<Ticker>().FromMethod(
                 [&object](Container&) -> Ticker& { return object.AddComponent<Ticker>(); });
         }},
        {"component bound through its interfaces only",
         [](Container& c, Scene& scene) {
             Ticker& ticker = scene.CreateObject("ticker").AddComponent<Ticker>();
             // One component under two separate bindings, so the container has to notice its end
             // for both the interface and the class.
             c.Bind<ITickable>().FromInstance(ticker);
             c.Bind<Ticker>().FromInstance(ticker);
         }},
    };
    struct Ending {
        const char* name;
        std::function<void(Ticker&)> destroy;
    };
    const Ending endings[] = {
        {"Destroy of its object", [](Ticker& ticker) { Destroy(ticker.GetGameObject()); }},
        {"Destroy of the component", [](Ticker& ticker) { Destroy(ticker); }},
        {"DestroyImmediate of its object", [](Ticker& ticker) { DestroyImmediate(ticker.GetGameObject()); }},
    };
    for (const Form& form : forms) {
        for (const Ending& ending : endings) {
            SCOPED_TRACE(std::string(form.name) + ", " + ending.name);
            // Done at the top of the round, after the previous World is gone, so notes from its
            // teardown are not mistaken for this round's.
            _journal.clear();
            World world;
            world.context.AddInstaller(
                [&](Container& container) { form.bind(container, world.scenes.PersistentScene()); });
            world.context.Start();
            Ticker& ticker = world.Project().Resolve<Ticker>();
            world.stepper.Step(1, 0.02);
            // Without proof that the hooks ran beforehand, the silence checked later would mean
            // nothing.
            EXPECT_NE(std::find(_journal.begin(), _journal.end(), "tick"), _journal.end());

            ending.destroy(ticker);
            // Gives a delayed Destroy time to take effect and the loop two chances to call a hook
            // it should have dropped. The ticker reference must not be used from here on.
            world.stepper.Step(2, 0.02);
            EXPECT_THROW(world.Project().Resolve<Ticker>(), ResolveError);
            EXPECT_EQ(world.Project().TryResolve<Ticker>(), nullptr);
            EXPECT_TRUE(world.Project().ResolveAll<ITickable>().empty());
            // Disposing the container after the component's end must not reach it either, which
            // the journal check below covers.
            world.Project().Dispose();

            EXPECT_EQ(CallsAfterDestruction(_journal), std::vector<std::string>{});
        }
    }
}

TEST_F(SceneBindingsTest, ResolvingADestroyedSingleNamesTheType) {
    World world;
    world.context.AddInstaller([](Container& container) {
        container.BindInterfacesAndSelfTo<Ticker>().FromNewComponentOnNewGameObject().AsSingle();
    });
    world.context.Start();
    // No frame is stepped before the next Resolve, so the container has to notice the loss without
    // help from the loop.
    DestroyImmediate(world.Project().Resolve<Ticker>().GetGameObject());
    try {
        world.Project().Resolve<Ticker>();
        FAIL() << "expected an error";
    } catch (const ResolveError& error) {
        EXPECT_NE(std::string(error.what()).find("Ticker) was destroyed by its scene"), std::string::npos)
            << error.what();
    }
}

TEST_F(SceneBindingsTest, SceneUnloadEndsTheBindingsOfItsComponents) {
    World world;
    // One in the scene's own container, made by it; one living in the scene but
    // bound in the project container once the scene is there.
    world.context.AddSceneInstaller("Battle", [](Container& container) {
        container.BindInterfacesAndSelfTo<Ticker>().FromNewComponentOnNewGameObject().AsSingle();
    });
    world.context.Start();
    world.scenes.Register(1, "Battle",
                          [](Scene& scene) { scene.CreateObject("hud").AddComponent<Ticker>(); });
    auto load = world.scenes.LoadSceneAsync("Battle");
    world.stepper.Step(2, 0.02);
    ASSERT_TRUE(load->Succeeded());
    Scene& scene = *load->GetScene();
    Ticker* hud = scene.Find("hud")->GetComponent<Ticker>();
    // Bound after the context was started. The count of 1 below shows that the project container
    // sees this component but not the one in the scene's container.
    world.Project().BindInterfacesTo<Ticker>().FromInstance(*hud);
    ASSERT_EQ(world.Project().ResolveAll<ITickable>().size(), 1u);
    _journal.clear();
    world.stepper.Step(1, 0.02);
    // One frame gives two ticks, one for each container's component.
    EXPECT_EQ(std::count(_journal.begin(), _journal.end(), "tick"), 2);

    _journal.clear();
    world.scenes.UnloadSceneAsync(scene);
    world.stepper.Step(2, 0.02);
    // By now the hud component has gone with its scene, so this late disposal must not add a
    // "dispose" for it.
    world.Project().Dispose();

    // The scene's container disposed its component while it still lived; then
    // both went with the scene and nothing called them again.
    auto firstDestroyed = std::find(_journal.begin(), _journal.end(), "destroyed");
    EXPECT_EQ(std::count(_journal.begin(), firstDestroyed, "dispose"), 1);
    // Past the first marker only the other component's own "destroyed" may follow; one more hook
    // call would lengthen the list.
    EXPECT_EQ(CallsAfterDestruction(_journal), std::vector<std::string>{"destroyed"});
}

}  // namespace
}  // namespace platform::di
