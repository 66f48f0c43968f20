/*
 * Checks how a project context joins containers to scenes and components: what gets injected,
 * whether that happens before Awake, and when a scene's own container is disposed. The fixture
 * registers Greeter with the injectors and installs Greetings; each test adds its own installers,
 * starts the context and then creates objects or steps frames. Greeter and SceneService report to
 * a journal, whose order is the main thing compared.
 */
#include <gtest/gtest.h>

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

class Greetings {
public:
    std::string Text() const { return "hi"; }
};

// A component that records whether Construct came before its Awake.
class Greeter final : public Component {
public:
    void Construct(Greetings& greetings) {
        _greetings = &greetings;
        // The suffix is chosen by the flag that Awake sets, so a wrong order shows up in the text
        // itself.
        Note("construct " + GetGameObject().Name() + (_awake ? " after awake" : " before awake"));
    }
    std::string _greeting;
    Greetings* _greetings = nullptr;

protected:
    void Awake() override {
        _awake = true;
        Note("awake " + GetGameObject().Name());
    }

private:
    bool _awake = false;
};

// The tests never bind Scene, so it has to be supplied by the scene's container. Greetings is
// bound for the project, which shows that the scene's container can reach the project's bindings.
class SceneService final : public IInitializable, public IDisposable {
public:
    using Inject = di::Inject<Scene&, Greetings&>;
    SceneService(Scene& scene, Greetings&) : _scene(scene) {}
    void Initialize() override { Note("init service of " + _scene.Name()); }
    void Dispose() override { Note("dispose service of " + _scene.Name()); }

private:
    Scene& _scene;
};

class ProjectContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &_journal;
        // Ties the name "Greeter" and its field "greeting" to this class, which is how the
        // template test gets its text into _greeting.
        _injectors.Register<Greeter>(_registry, "Greeter").Field("greeting", &Greeter::_greeting);
        _context.AddInstaller([](Container& container) { container.Bind<Greetings>().AsSingle(); });
    }
    void TearDown() override { journal = nullptr; }

    std::vector<std::string> _journal;
    testing_support::FrameStepper _stepper;
    SceneManager _scenes{_stepper.Loop()};
    ComponentRegistry _registry;
    ComponentInjectors _injectors;
    Assets _assets{_stepper.Loop(), _registry, Assets::DefaultRoot(), "test/manifest.json"};
    // Built from the members above it, so the declaration order matters: this one must come last
    // and is destroyed first.
    ProjectContext _context{_stepper.Loop(), _scenes, &_assets, _injectors};
};

TEST_F(ProjectContextTest, SceneContainerIsMadeBeforeAwakeAndDisposedOnUnload) {
    _context.AddSceneInstaller("Battle", [](Container& container) {
        container.BindInterfacesAndSelfTo<SceneService>().AsSingle();
    });
    _context.Start();
    _scenes.Register(1, "Battle", [](Scene& scene) {
        scene.CreateObject("hud").AddComponent<Greeter>();
    });
    auto load = _scenes.LoadSceneAsync("Battle");
    _stepper.Step(2);
    ASSERT_TRUE(load->Succeeded());
    Scene& scene = *load->GetScene();
    EXPECT_NE(_context.SceneContainer(scene), nullptr);
    // The service is initialized before the first object is injected, so components can rely on it
    // in Construct and Awake.
    EXPECT_EQ(_journal, (std::vector<std::string>{"init service of Battle", "construct hud before awake", "awake hud"}));

    _journal.clear();
    // The unload finishes during the steps that follow; the scene reference must not be used after
    // them.
    _scenes.UnloadSceneAsync(scene);
    _stepper.Step(2);
    EXPECT_EQ(_journal, (std::vector<std::string>{"dispose service of Battle"}));
}

TEST_F(ProjectContextTest, ComponentOnNewObjectIsInjectedBeforeAwakeUnderItsGroup) {
    _context.AddInstaller([](Container& container) {
        container.Bind<Greeter>().FromNewComponentOnNewGameObject().WithGameObjectName("greeter")
            .UnderTransformGroup("Services").AsSingle().NonLazy();
    });
    _context.Start();
    Greeter& greeter = _context.GetContainer().Resolve<Greeter>();
    EXPECT_NE(greeter._greetings, nullptr);
    EXPECT_EQ(greeter.GetGameObject().Path(), "Services/greeter");
    EXPECT_EQ(&greeter.GetGameObject().GetScene(), &_scenes.PersistentScene());
    // One construct entry, although NonLazy asks for it at Start and the test resolves it again:
    // both get the same component.
    EXPECT_EQ(_journal, (std::vector<std::string>{"construct greeter before awake", "awake greeter"}));
}

TEST_F(ProjectContextTest, TemplateBindingInjectsItsComponents) {
    _context.AddInstaller([](Container& container) {
        container.Bind<Greeter>().FromComponentInNewTemplate("test/injected").AsSingle();
    });
    _context.Start();
    Greeter& greeter = _context.GetContainer().Resolve<Greeter>();
    // Two similar names: _greeting is filled from the template's data, _greetings by injection
    // through Construct.
    EXPECT_EQ(greeter._greeting, "hello");
    EXPECT_EQ(greeter._greetings->Text(), "hi");
    EXPECT_EQ(_journal, (std::vector<std::string>{"construct greeter before awake", "awake greeter"}));
}

TEST_F(ProjectContextTest, InjectionCanComeAfterEnable) {
    _context.Start();
    GameObject& live = _scenes.PersistentScene().CreateObject("late");
    // The object is already live, so Awake runs while the component is being added and Construct
    // follows. A component used this way cannot touch its injected members in Awake.
    Greeter& greeter = AddInjectedComponent<Greeter>(_context.GetContainer(), live);
    EXPECT_NE(greeter._greetings, nullptr);
    EXPECT_EQ(_journal, (std::vector<std::string>{"awake late", "construct late after awake"}));
}

TEST_F(ProjectContextTest, BindingAComponentWithoutSceneOrTemplateFailsClearly) {
    Container bare;
    bare.Bind<Greeter>().FromNewComponentOnNewGameObject().AsSingle();
    EXPECT_THROW(bare.Resolve<Greeter>(), ResolveError);
    _context.AddInstaller([](Container& container) {
        container.Bind<Greeter>().FromComponentInNewTemplate("test/nothing").AsSingle();
    });
    Log::SetQuiet(true);
    // Start must get through even though the template cannot be used; the lazy binding fails only
    // when it is resolved.
    _context.Start();
    EXPECT_THROW(_context.GetContainer().Resolve<Greeter>(), ResolveError);
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace platform::di
