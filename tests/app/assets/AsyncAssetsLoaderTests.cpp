/*
 * Checks the loading helpers for assets, instances and scenes against real test content, one frame
 * at a time. Requests only answer when the frame loop is stepped, so each test asks, steps and
 * then looks at what the callback received. Reference counts show whether every load is matched by
 * a release, and failed requests must still call back, with a null result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/assets/AsyncAssetsLoader.h"
#include "app/support/LogCapture.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace app {
namespace {

// The component the test templates carry.
class Probe final : public platform::Component {
public:
    // These names link the fields to the data in the test templates: "label" is how the button's
    // Probe comes to hold "OK".
    static void Register(platform::ComponentRegistry& registry) {
        registry.Register<Probe>("Probe").Field("label", &Probe::label).Field("target", &Probe::target);
    }
    std::string label;
    platform::GameObject* target = nullptr;
};

class AsyncAssetsLoaderTest : public ::testing::Test {
protected:
    // The type has to be registered before a test creates an object from a template that carries
    // it.
    void SetUp() override { Probe::Register(_registry); }

    tests::LogCapture _log;
    // Declared ahead of the scene manager and the assets, which both take its loop in their
    // initializers. The registry precedes the assets for the same reason.
    testing_support::FrameStepper _stepper;
    platform::SceneManager _scenes{_stepper.Loop()};
    platform::ComponentRegistry _registry;
    platform::Assets _assets{_stepper.Loop(), _registry, platform::Assets::DefaultRoot(),
                             "test/manifest.json"};
    platform::Scene& _scene = _scenes.CreateScene("main");
};

TEST_F(AsyncAssetsLoaderTest, LoadsCallBackInTheNextFrameAndCountReferences) {
    std::vector<std::string> seen;
    AsyncAssetsLoader::Asset first;
    AsyncAssetsLoader::Asset second;

    AsyncAssetsLoader::LoadAssetAsync(_assets, "test/hello",
                                      [&](bool isDone, AsyncAssetsLoader::Asset asset) {
                                          EXPECT_TRUE(isDone);
                                          first = asset;
                                      });
    AsyncAssetsLoader::LoadAssetAsync(
        _assets, "test/hello", [&](bool isDone, const std::string& key, AsyncAssetsLoader::Asset asset) {
            EXPECT_TRUE(isDone);
            seen.push_back(key);
            second = asset;
        });
    // Nothing may arrive inside the request itself; both callbacks wait for the step.
    EXPECT_EQ(first, nullptr);
    _stepper.Step();

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"test/hello"});
    // Two loads of one key count twice, so each needs its own unload.
    EXPECT_EQ(_assets.ReferenceCount("test/hello"), 2);
    AsyncAssetsLoader::UnloadAsset(_assets, first);
    // The overload taking an address also sets the caller's variable to null, which the last check
    // confirms.
    AsyncAssetsLoader::UnloadAsset(_assets, &second);
    EXPECT_EQ(_assets.ReferenceCount("test/hello"), 0);
    EXPECT_EQ(second, nullptr);
}

TEST_F(AsyncAssetsLoaderTest, UnknownKeyStillCallsBackWithAnEmptyAsset) {
    bool called = false;
    AsyncAssetsLoader::LoadAssetAsync(_assets, "test/nothing",
                                      [&](bool isDone, AsyncAssetsLoader::Asset asset) {
                                          // Storing isDone rather than true shows that the flag
                                          // means the request has finished, not that it found
                                          // something. Success has to be judged by the asset.
                                          called = isDone;
                                          EXPECT_EQ(asset, nullptr);
                                      });

    _stepper.Step();

    EXPECT_TRUE(called);
}

TEST_F(AsyncAssetsLoaderTest, EmptyCallbacksAndEmptyVariablesAreAllowed) {
    AsyncAssetsLoader::Asset empty;

    // The explicit type selects the overload that takes no key. Calling an empty std::function
    // throws, so the loader has to check it first.
    AsyncAssetsLoader::LoadAssetAsync(_assets, "test/hello",
                                      std::function<void(bool, AsyncAssetsLoader::Asset)>());
    _stepper.Step();
    AsyncAssetsLoader::UnloadAsset(_assets, &empty);
    AsyncAssetsLoader::UnloadAsset(_assets, nullptr);
    AsyncAssetsLoader::UnloadAsset(_assets, empty);

    EXPECT_EQ(empty, nullptr);
    // The load counts even though nobody received the asset, and the three unloads of nothing must
    // not lower the count.
    EXPECT_EQ(_assets.ReferenceCount("test/hello"), 1);
}

TEST_F(AsyncAssetsLoaderTest, InstancesGoUnderTheParentAndReleaseTheirTemplate) {
    platform::GameObject& parent = _scene.CreateObject("parent");
    // The offset parent reveals how the instance is attached. It must keep its local position of
    // (0, -40); keeping its world position instead would give a local x of -100.
    parent.GetTransform().SetLocalPosition({100.0f, 0.0f});
    platform::GameObject* instance = nullptr;

    AsyncAssetsLoader::InstanceAsync(_assets, "test/button", parent.GetTransform(),
                                     [&](bool isDone, platform::GameObject* made) {
                                         EXPECT_TRUE(isDone);
                                         instance = made;
                                     });
    _stepper.Step();

    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Parent(), &parent);
    EXPECT_EQ(instance->GetTransform().LocalPosition(), glm::vec2(0.0f, -40.0f));
    EXPECT_EQ(instance->GetComponent<Probe>()->label, "OK");
    // A living instance holds one reference to its template, which its release gives back.
    EXPECT_EQ(_assets.ReferenceCount("test/button"), 1);

    platform::GameObject& stranger = _scene.CreateObject("stranger");
    // An object the loader did not create is refused and left alive, so a caller can tell from the
    // result that it still has to deal with it.
    EXPECT_FALSE(AsyncAssetsLoader::TryReleaseInstance(_assets, stranger));
    EXPECT_FALSE(stranger.IsDestroyed());
    EXPECT_TRUE(AsyncAssetsLoader::TryReleaseInstance(_assets, *instance));
    // The count and the parent's children are checked only after a step, which gives the
    // destruction time to finish.
    _stepper.Step();
    EXPECT_EQ(_assets.ReferenceCount("test/button"), 0);
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(AsyncAssetsLoaderTest, InstanceForAParentGoneMeanwhileIsEmpty) {
    platform::GameObject& parent = _scene.CreateObject("parent");
    bool called = false;
    AsyncAssetsLoader::InstanceAsync(_assets, "test/button", parent.GetTransform(),
                                     [&](bool, platform::GameObject* made) {
                                         called = true;
                                         EXPECT_EQ(made, nullptr);
                                     });

    // The parent must be gone before the step, while the request is still pending. The callback
    // then gets null, and the template's reference is released since no instance is left to hold
    // it.
    platform::DestroyImmediate(parent);
    _stepper.Step();

    EXPECT_TRUE(called);
    EXPECT_EQ(_assets.ReferenceCount("test/button"), 0);
}

TEST_F(AsyncAssetsLoaderTest, ScenesLoadHeldOrAtOnceAndUnload) {
    platform::Scene* loaded = nullptr;
    // The false argument holds back activation: the load runs to 0.9 and waits there, without a
    // callback, until activation is allowed.
    auto operation = AsyncAssetsLoader::LoadSceneAsync(_assets, _scenes, "test/scene",
                                                       AsyncAssetsLoader::LoadSceneMode::Additive, false,
                                                       [&](platform::Scene* scene) { loaded = scene; });
    _stepper.Step(3);
    EXPECT_EQ(loaded, nullptr);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);

    operation->SetAllowSceneActivation(true);
    _stepper.Step();
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded->Find("hud"), nullptr);
    // Additive loading keeps the fixture's "main" scene beside the new one.
    EXPECT_EQ(_scenes.SceneCount(), 2);

    bool unloaded = false;
    AsyncAssetsLoader::UnloadSceneAsync(_scenes, *loaded, [&] { unloaded = true; });
    _stepper.Step();
    EXPECT_TRUE(unloaded);
    // Unloading the scene also returns the reference that loading it took.
    EXPECT_EQ(_assets.ReferenceCount("test/scene"), 0);
}

TEST_F(AsyncAssetsLoaderTest, SingleModeLeavesOnlyTheNewScene) {
    platform::Scene* loaded = nullptr;
    AsyncAssetsLoader::LoadSceneAsync(_assets, _scenes, "test/scene",
                                      AsyncAssetsLoader::LoadSceneMode::Single, true,
                                      [&](platform::Scene* scene) { loaded = scene; });

    _stepper.Step(2);

    ASSERT_NE(loaded, nullptr);
    // The fixture's "main" scene has been removed by now, so _scene must not be used after this
    // load.
    EXPECT_EQ(_scenes.SceneCount(), 1);
    EXPECT_EQ(_scenes.GetActiveScene(), loaded);
}

TEST_F(AsyncAssetsLoaderTest, MissingSceneCallsBackWithNull) {
    // A separate flag is needed, because a null scene alone would look the same as a callback that
    // never ran.
    bool called = false;
    AsyncAssetsLoader::LoadSceneAsync(_assets, _scenes, "test/none",
                                      AsyncAssetsLoader::LoadSceneMode::Additive, true,
                                      [&](platform::Scene* scene) {
                                          called = true;
                                          EXPECT_EQ(scene, nullptr);
                                      });

    _stepper.Step(2);

    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace app
