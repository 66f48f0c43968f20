/*
 * Drives components through a real scene and compares the hooks that ran with an expected list.
 * Recorder writes "name.Hook" entries into _journal, and the small components below throw, destroy
 * themselves or add another component in the middle of a frame. A test usually creates an object,
 * adds components, changes something, runs Frame() and compares the whole journal, so a missing,
 * extra or misplaced hook fails it. Clearing the journal in between drops the set-up entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

using scene_tests::Recorder;
using testing_support::LogCapture;
using Journal = std::vector<std::string>;

// Breaks in two different hooks, to show that a throw in Awake does not keep Update from being
// called later.
class Thrower : public Component {
protected:
    void Awake() override { throw std::runtime_error("awake broke"); }
    void Update() override { throw std::runtime_error("update broke"); }
};

class SelfDestroyer : public Component {
public:
    int updates = 0;
    bool immediate = false;

protected:
    void Update() override {
        // Both ways of destroying run from inside the object's own Update, where this component is
        // still on the call stack.
        if (immediate) {
            DestroyImmediate(GetGameObject());
        } else {
            Destroy(GetGameObject());
        }
        ++updates;  // memory must still be valid after destroying itself
    }
};

class Spawner : public Component {
public:
    // Only a reference to the journal is kept, so the journal must outlive the component.
    Spawner(Journal& journal) : _journal(journal) {}

protected:
    void Update() override {
        if (!_spawned) {
            // Without this flag each frame would add one more recorder, and the second frame of
            // the test would show a second Awake.
            _spawned = true;
            GetGameObject().AddComponent<Recorder>(_journal, "spawned");
        }
    }

private:
    Journal& _journal;
    bool _spawned = false;
};

class ComponentTest : public scene_tests::SceneFixture {};

TEST_F(ComponentTest, HooksRunInEngineOrderAcrossFrames) {
    GameObject& object = _scene.CreateObject("a");
    object.AddComponent<Recorder>(_journal, "a");
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // frame.
    EXPECT_EQ(_journal, (Journal{"a.Awake", "a.OnEnable"}));

    Frame();
    EXPECT_EQ(_journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));

    _journal.clear();
    DestroyImmediate(object);
    // The closing hooks have run by the time DestroyImmediate returns, with OnDisable ahead of
    // OnDestroy.
    EXPECT_EQ(_journal, (Journal{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(ComponentTest, InactiveObjectDefersAwakeUntilActivated) {
    // The last argument creates the object inactive, which holds back even Awake.
    GameObject& object = _scene.CreateObject("a", nullptr, false);
    auto& recorder = object.AddComponent<Recorder>(_journal, "a");
    Frame();
    EXPECT_TRUE(_journal.empty());
    EXPECT_FALSE(recorder.IsActiveAndEnabled());

    object.SetActive(true);
    EXPECT_EQ(_journal, (Journal{"a.Awake", "a.OnEnable"}));
    EXPECT_TRUE(recorder.IsActiveAndEnabled());
}

TEST_F(ComponentTest, DisabledComponentAwakesButIsNotEnabled) {
    GameObject& object = _scene.CreateObject("a", nullptr, false);
    auto& recorder = object.AddComponent<Recorder>(_journal, "a");
    recorder.SetEnabled(false);
    object.SetActive(true);
    Frame();
    // Awake needs only an active object, while OnEnable also needs the component itself to be
    // enabled. The frame adds nothing, so a disabled component gets no Start or Update either.
    EXPECT_EQ(_journal, (Journal{"a.Awake"}));

    recorder.SetEnabled(true);
    EXPECT_EQ(_journal, (Journal{"a.Awake", "a.OnEnable"}));
}

TEST_F(ComponentTest, DestroyingNeverAwokenComponentSkipsOnDestroyButRaisesDestroyed) {
    GameObject& object = _scene.CreateObject("a", nullptr, false);
    auto& recorder = object.AddComponent<Recorder>(_journal, "a");
    int destroyed = 0;
    // The handler runs during DestroyImmediate, when the component already reports itself
    // destroyed but can still be read. OnDestroy pairs with Awake, so a component that never awoke
    // raises only this event.
    recorder.Destroyed.Subscribe([&] {
        EXPECT_TRUE(recorder.IsDestroyed());
        ++destroyed;
    });
    DestroyImmediate(object);
    EXPECT_TRUE(_journal.empty());
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ComponentTest, StartWaitsForTheFrameAfterAMidFrameEnable) {
    GameObject& host = _scene.CreateObject("host");
    host.AddComponent<Spawner>(_journal);
    Frame();  // Spawner adds the recorder during Update
    // LateUpdate is missing although that phase comes after the Update that added the recorder: no
    // frame hook runs before Start, and Start waits for the next frame.
    EXPECT_EQ(_journal, (Journal{"spawned.Awake", "spawned.OnEnable"}));

    Frame();
    EXPECT_EQ(_journal, (Journal{"spawned.Awake", "spawned.OnEnable", "spawned.Start", "spawned.Update",
                                 "spawned.LateUpdate"}));
}

TEST_F(ComponentTest, StartRunsOnceEvenAfterReEnabling) {
    GameObject& object = _scene.CreateObject("a");
    auto& recorder = object.AddComponent<Recorder>(_journal, "a");
    Frame();
    recorder.SetEnabled(false);
    recorder.SetEnabled(true);
    _journal.clear();
    Frame();
    // Enabling again must not repeat Start, so the journal holds only the two per-frame hooks.
    EXPECT_EQ(_journal, (Journal{"a.Update", "a.LateUpdate"}));
}

TEST_F(ComponentTest, DisabledBeforeStartStartsWhenEnabledAgain) {
    GameObject& object = _scene.CreateObject("a");
    auto& recorder = object.AddComponent<Recorder>(_journal, "a");
    // Start is still owed at this point. The frame that passes while the component is disabled
    // must not use it up, so it runs in the first frame after enabling.
    recorder.SetEnabled(false);
    Frame();
    _journal.clear();
    recorder.SetEnabled(true);
    Frame();
    EXPECT_EQ(_journal, (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(ComponentTest, DeactivatingParentDisablesChildrenAndReactivatingEnables) {
    GameObject& parent = _scene.CreateObject("p");
    GameObject& child = _scene.CreateObject("c", &parent);
    // This child is switched off by its own flag, so turning the parent on again must not wake it:
    // no "s" entry may ever appear.
    GameObject& sleeper = _scene.CreateObject("s", &parent, false);
    parent.AddComponent<Recorder>(_journal, "p");
    child.AddComponent<Recorder>(_journal, "c");
    sleeper.AddComponent<Recorder>(_journal, "s");
    _journal.clear();

    parent.SetActive(false);
    EXPECT_EQ(_journal, (Journal{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag stays set while its parent is off, which is how it comes back on with
    // the parent.
    EXPECT_TRUE(child.ActiveSelf());

    _journal.clear();
    parent.SetActive(true);
    EXPECT_EQ(_journal, (Journal{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(ComponentTest, DestroyIsDeferredToTheEndOfLate) {
    GameObject& object = _scene.CreateObject("a");
    object.AddComponent<Recorder>(_journal, "a");
    Ref<GameObject> ref(object);
    Frame();
    _journal.clear();

    // The second request must change nothing: the journal below holds one OnDisable and one
    // OnDestroy. Until the end of the frame the object counts as alive and still gets its Update
    // and LateUpdate.
    Destroy(object);
    Destroy(object);
    EXPECT_TRUE(ref.IsAlive());
    EXPECT_FALSE(object.IsDestroyed());
    Frame();
    EXPECT_EQ(_journal, (Journal{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(_scene.RootCount(), 0);
}

TEST_F(ComponentTest, SelfDestroyInUpdateKeepsMemoryValidUntilTheFrameIsDone) {
    for (bool immediate : {false, true}) {
        GameObject& object = _scene.CreateObject("a");
        auto& destroyer = object.AddComponent<SelfDestroyer>();
        destroyer.immediate = immediate;
        // The object is gone after the next frame, so from there on only this Ref may be asked
        // about it, not the plain references above.
        Ref<SelfDestroyer> ref(destroyer);
        Frame();
        EXPECT_FALSE(ref.IsAlive()) << "immediate=" << immediate;
        // A further frame shows that the scene still steps normally once the object has been
        // removed.
        Frame();
        EXPECT_EQ(_scene.RootCount(), 0);
    }
}

TEST_F(ComponentTest, DestroyingComponentLeavesObjectAndSiblings) {
    GameObject& object = _scene.CreateObject("a");
    auto& doomed = object.AddComponent<Recorder>(_journal, "doomed");
    object.AddComponent<Recorder>(_journal, "kept");
    _journal.clear();

    Destroy(doomed);
    Frame();
    // A component marked before its first frame still gets that whole frame, Start included. Hooks
    // run phase by phase across components, so both Starts come before either Update.
    EXPECT_EQ(_journal,
              (Journal{"doomed.Start", "kept.Start", "doomed.Update", "kept.Update", "doomed.LateUpdate",
                       "kept.LateUpdate", "doomed.OnDisable", "doomed.OnDestroy"}));
    EXPECT_EQ(object.GetComponents<Recorder>().size(), 1u);
    EXPECT_EQ(object.ComponentCount(), 2);  // transform + kept
}

TEST_F(ComponentTest, TransformCannotBeDestroyedOrDisabled) {
    LogCapture log;
    GameObject& object = _scene.CreateObject("a");
    // Both requests must leave the Transform as it was, and the refusal is reported as a warning
    // rather than an exception.
    DestroyImmediate(object.GetTransform());
    object.GetTransform().SetEnabled(false);
    EXPECT_FALSE(object.GetTransform().IsDestroyed());
    EXPECT_TRUE(object.GetTransform().IsEnabled());
    EXPECT_TRUE(log.AnyWarningContains("a Transform goes only with its object"));
}

TEST_F(ComponentTest, DestroyedEventsRaiseInTreeOrderEachObjectAfterItsComponents) {
    GameObject& parent = _scene.CreateObject("p");
    GameObject& child = _scene.CreateObject("c", &parent);
    auto& component = child.AddComponent<Recorder>(_journal, "c");
    Journal events;
    parent.Destroyed.Subscribe([&] { events.push_back("p"); });
    child.Destroyed.Subscribe([&] { events.push_back("c"); });
    component.Destroyed.Subscribe([&] { events.push_back("c.component"); });

    Ref<GameObject> childRef(child);
    DestroyImmediate(parent);
    // The parent's event comes before anything below it, while within the child the component's
    // event comes before the object's own.
    EXPECT_EQ(events, (Journal{"p", "c.component", "c"}));
    EXPECT_FALSE(childRef.IsAlive());
}

TEST_F(ComponentTest, ThrowingHookIsLoggedAndOthersStillRun) {
    LogCapture log;
    GameObject& object = _scene.CreateObject("a");
    object.AddComponent<Thrower>();
    object.AddComponent<Recorder>(_journal, "b");
    Frame();
    EXPECT_TRUE(log.AnyWarningContains("Awake: a: awake broke"));
    // This warning also proves that the component stayed enabled after its Awake threw. Each
    // message is built from the hook, the object's name and the exception's text.
    EXPECT_TRUE(log.AnyWarningContains("Update: a: update broke"));
    EXPECT_EQ(_journal, (Journal{"b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.LateUpdate"}));
}

TEST_F(ComponentTest, FixedUpdateRunsOncePerFixedStep) {
    GameObject& object = _scene.CreateObject("a");
    auto& recorder = object.AddComponent<Recorder>(_journal, "a");
    _stepper.Step(1, 0.01);  // Start runs, no fixed step yet
    _stepper.Step(1, 0.05);  // 0.06 accumulated: 3 steps
    // The count covers both calls, so a fixed step wrongly taken in the first one would show up
    // here too.
    EXPECT_EQ(recorder.fixedUpdates, 3);
}

TEST_F(ComponentTest, ComponentConstructorSeesItsObject) {
    struct Named : Component {
        // A member initializer runs during construction, so the owner must be known before the
        // component's own constructor starts, not set after AddComponent has built it.
        std::string seen = GetGameObject().Name();
    };
    GameObject& object = _scene.CreateObject("owner");
    EXPECT_EQ(object.AddComponent<Named>().seen, "owner");
}

}  // namespace
}  // namespace platform
