/*
 * Checks how the scene manager loads, activates, unloads and tears down scenes over successive
 * frames. The fixture registers two scenes whose objects record their lifecycle calls, and
 * subscribes to the manager's events, so one journal shows how hooks and events interleave.
 * Requests return an operation object at once, and the work happens when the loop is stepped, so
 * the tests request, step, then inspect both operation and journal. Other tests cover failures,
 * refused registrations, the persistent scene and destruction of the manager.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

using scene_tests::Recorder;
using testing_support::LogCapture;
using Journal = std::vector<std::string>;

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        _manager.Register(1, "menu", [this](Scene& scene) {
            // Written by the builder itself, so tests can tell building a scene from activating
            // it. The "level" builder writes no such entry.
            _journal.push_back("build menu");
            scene.CreateObject("root").AddComponent<Recorder>(_journal, "menu");
        });
        _manager.Register(2, "level", [this](Scene& scene) {
            scene.CreateObject("root").AddComponent<Recorder>(_journal, "level");
        });
        _manager.SceneLoaded.Subscribe(
            [this](Scene& scene) { _journal.push_back("loaded " + scene.Name()); });
        _manager.SceneUnloading.Subscribe(
            [this](Scene& scene) { _journal.push_back("unloading " + scene.Name()); });
        _manager.SceneUnloaded.Subscribe(
            [this](Scene& scene) { _journal.push_back("unloaded " + scene.Name()); });
    }

    void Frame(int count = 1) { _stepper.Step(count, 1.0 / 60.0); }

    // Members are destroyed in reverse order. The manager goes first, while the loop it was built
    // on and the journal its scenes' components write to still exist; moving the journal or the
    // stepper below it would break that.
    Journal _journal;
    testing_support::FrameStepper _stepper;
    SceneManager _manager{_stepper.Loop()};
};

TEST_F(SceneManagerTest, LoadTakesOneFrameAndStartsTheFrameAfter) {
    auto operation = _manager.LoadSceneAsync("menu");
    // Subscribing after the request is early enough, because the operation cannot complete before
    // the next frame.
    operation->Completed.Subscribe(
        [&](SceneOperation& done) { _journal.push_back("completed " + done.SceneName()); });
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 0.0f);

    Frame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Succeeded());
    EXPECT_EQ(operation->Progress(), 1.0f);
    // The scene wakes and enables its objects before it is announced, and the operation completes
    // last. Start is absent here; it comes in the following frame, just before the first Update.
    EXPECT_EQ(_journal,
              (Journal{"build menu", "menu.Awake", "menu.OnEnable", "loaded menu", "completed menu"}));
    ASSERT_NE(operation->GetScene(), nullptr);
    EXPECT_EQ(operation->GetScene()->BuildIndex(), 1);
    EXPECT_EQ(_manager.GetActiveScene(), operation->GetScene());

    _journal.clear();
    Frame();
    EXPECT_EQ(_journal, (Journal{"menu.Start", "menu.Update", "menu.LateUpdate"}));
}

TEST_F(SceneManagerTest, LoadRequestedMidFrameCompletesInTheNextFrame) {
    std::shared_ptr<SceneOperation> operation;
    _stepper.Loop().Post(FramePhase::FixedUpdate, [&] { operation = _manager.LoadSceneAsync(2); });
    _stepper.Step(1, 0.02);
    // Still null if the posted callback had not run in this step, so this also proves that the
    // request was made in the middle of a frame.
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->IsDone());
    Frame();
    EXPECT_TRUE(operation->IsDone());
}

TEST_F(SceneManagerTest, HeldActivationStopsAtNinetyPercentUntilAllowed) {
    auto operation = _manager.LoadSceneAsync("menu");
    operation->SetAllowSceneActivation(false);
    Frame(3);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    // The builder has run, but Awake and OnEnable have not. Until activation is allowed, the scene
    // cannot be found by name either.
    EXPECT_EQ(_journal, (Journal{"build menu"}));
    EXPECT_EQ(_manager.GetSceneByName("menu"), nullptr);

    // A held load does not block later operations.
    auto level = _manager.LoadSceneAsync("level");
    Frame();
    EXPECT_TRUE(level->IsDone());

    operation->SetAllowSceneActivation(true);
    Frame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_NE(_manager.GetSceneByName("menu"), nullptr);
    // The level was activated first and became the active scene. The menu, though requested
    // earlier, does not take that place when it is released.
    EXPECT_EQ(_manager.GetActiveScene(), level->GetScene());
}

TEST_F(SceneManagerTest, UnloadDestroysObjectsStopsRoutinesAndRaisesEventsInOrder) {
    auto load = _manager.LoadSceneAsync("level");
    Frame();
    Scene& scene = *load->GetScene();
    auto& recorder = *scene.Find("root")->GetComponent<Recorder>();
    int steps = 0;
    auto forever = [&]() -> Routine {
        while (true) {
            ++steps;
            co_await NextFrame();
        }
    };
    recorder.StartRoutine(forever());
    Frame();  // past Start
    _journal.clear();

    auto unload = _manager.UnloadSceneAsync(scene);
    Frame();
    EXPECT_TRUE(unload->Succeeded());
    // Unloading runs before the components' Update, so the scene gets none that frame.
    EXPECT_EQ(_journal, (Journal{"unloading level", "level.OnDisable", "level.OnDestroy", "unloaded level"}));
    // The load operation gives up its pointer once the scene is unloaded, so callers that kept the
    // operation do not get a dangling scene.
    EXPECT_EQ(load->GetScene(), nullptr);
    EXPECT_EQ(_manager.GetActiveScene(), nullptr);
    EXPECT_EQ(_manager.SceneCount(), 0);
    // Taken after the unload frame, so the two frames that follow must add nothing if the routine
    // was really stopped.
    const int stepsAtUnload = steps;
    Frame(2);
    EXPECT_EQ(steps, stepsAtUnload);
}

TEST_F(SceneManagerTest, ActiveScenePassesToTheEarliestLoadedOneLeft) {
    auto menu = _manager.LoadSceneAsync(1);
    auto level = _manager.LoadSceneAsync(2);
    Frame();
    // Both loads finish in the same frame, in the order they were requested, and the first becomes
    // active.
    EXPECT_EQ(_manager.GetActiveScene(), menu->GetScene());
    EXPECT_TRUE(_manager.SetActiveScene(*level->GetScene()));
    EXPECT_EQ(_manager.GetActiveScene(), level->GetScene());
    EXPECT_EQ(_manager.GetSceneByBuildIndex(2), level->GetScene());
    EXPECT_EQ(_manager.GetSceneAt(0), menu->GetScene());

    _manager.UnloadSceneAsync(*level->GetScene());
    Frame();
    EXPECT_EQ(_manager.GetActiveScene(), menu->GetScene());
}

TEST_F(SceneManagerTest, FailuresCompleteOnTheNextStepWithoutSuccess) {
    LogCapture log;
    _manager.Register(3, "broken", [](Scene& scene) {
        // Leaves an object behind before throwing. The partly built scene has to be discarded,
        // which the scene count of 0 below confirms.
        scene.CreateObject("half built");
        throw std::runtime_error("no content");
    });
    std::vector<std::shared_ptr<SceneOperation>> operations{
        _manager.LoadSceneAsync(42), _manager.LoadSceneAsync("nowhere"), _manager.LoadSceneAsync("broken"),
        _manager.UnloadSceneAsync(_manager.PersistentScene())};
    for (const auto& operation : operations) {
        EXPECT_FALSE(operation->IsDone());
    }
    Frame();
    for (const auto& operation : operations) {
        EXPECT_TRUE(operation->IsDone());
        EXPECT_FALSE(operation->Succeeded());
        // The scene is asked for on load operations only. For the refused unload the expression is
        // null by itself, and the checks that matter are the two above.
        EXPECT_EQ(operation->GetKind() == SceneOperation::Kind::Load ? operation->GetScene() : nullptr,
                  nullptr);
    }
    EXPECT_EQ(_manager.SceneCount(), 0);
    EXPECT_TRUE(log.AnyWarningContains("no scene with build index 42"));
    EXPECT_TRUE(log.AnyWarningContains("'broken': the builder failed: no content"));
}

TEST_F(SceneManagerTest, RegisteringClashesIsRefused) {
    LogCapture log;
    // Each call breaks one rule: the index is taken, the name is taken, the index is negative.
    // Each is refused with one warning.
    _manager.Register(1, "other", {});
    _manager.Register(7, "menu", {});
    _manager.Register(-1, "negative", {});
    EXPECT_EQ(log.Warnings().size(), 3u);
    // The clash over the name "menu" must not leave index 7 registered, so loading by that index
    // fails.
    auto operation = _manager.LoadSceneAsync(7);
    Frame();
    EXPECT_FALSE(operation->Succeeded());
}

TEST_F(SceneManagerTest, UnloadingTwiceFailsTheSecondTime) {
    LogCapture log;
    Scene& scene = _manager.CreateScene("made");
    auto first = _manager.UnloadSceneAsync(scene);
    // Requested while the first unload is still waiting, so the scene still exists at this point.
    // By the time the second is processed the first has removed it.
    auto second = _manager.UnloadSceneAsync(scene);
    Frame();
    EXPECT_TRUE(first->Succeeded());
    EXPECT_FALSE(second->Succeeded());
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveUnloads) {
    auto load = _manager.LoadSceneAsync("level");
    Frame();
    GameObject* root = load->GetScene()->Find("root");
    // A tracking reference, so survival can be checked without touching an object that might have
    // been destroyed.
    Ref<GameObject> kept(root);
    EXPECT_TRUE(_manager.MoveToPersistent(*root));
    EXPECT_EQ(&root->GetScene(), &_manager.PersistentScene());
    _manager.UnloadSceneAsync(*load->GetScene());
    Frame();
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_EQ(_manager.GetSceneByName("Persistent"), nullptr);

    LogCapture log;
    // Has a parent, so moving it alone would tear it out of its hierarchy; the manager refuses and
    // logs why.
    GameObject& child = _manager.PersistentScene().CreateObject("child", root);
    EXPECT_FALSE(_manager.MoveToPersistent(child));
    EXPECT_TRUE(log.AnyWarningContains("only root objects"));
}

TEST_F(SceneManagerTest, AdHocBuilderAndCreatedScenesBehaveLikeRegisteredOnes) {
    auto operation = _manager.LoadSceneAsync("popup scene", [](Scene& scene) { scene.CreateObject("x"); });
    // Creating a scene takes effect inside the call, event included, while the load above needs a
    // frame. That is why this scene ends up active even though it was asked for second.
    Scene& created = _manager.CreateScene("empty");
    EXPECT_EQ(_journal, (Journal{"loaded empty"}));
    Frame();
    ASSERT_TRUE(operation->Succeeded());
    // A scene loaded from a builder passed in the call has no registered index and reports -1.
    EXPECT_EQ(operation->GetScene()->BuildIndex(), -1);
    EXPECT_NE(operation->GetScene()->Find("x"), nullptr);
    EXPECT_EQ(_manager.GetActiveScene(), &created);
}

TEST_F(SceneManagerTest, DestroyingTheManagerRunsTeardownHooksButNoEvents) {
    Journal journal;
    {
        // Declared before the manager so that it is destroyed after it. The journal sits outside
        // the block because the hooks write to it during destruction.
        testing_support::FrameStepper stepper;
        SceneManager manager(stepper.Loop());
        manager.SceneUnloaded.Subscribe([&](Scene&) { journal.push_back("unloaded"); });
        manager.CreateScene("s").CreateObject("o").AddComponent<Recorder>(journal, "o");
        manager.PersistentScene().CreateObject("p").AddComponent<Recorder>(journal, "p");
        // Drops whatever the setup wrote, so that what remains comes from the destruction alone.
        journal.clear();
    }
    // The ordinary scene is torn down before the persistent one, and no "unloaded" entry appears
    // despite the subscription.
    EXPECT_EQ(journal, (Journal{"o.OnDisable", "o.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
}

}  // namespace
}  // namespace platform
