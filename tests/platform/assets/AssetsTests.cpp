/*
 * Runs the asset loader against shipped fixtures and against scratch folders that the tests write.
 * A key leads through the manifest to a file, which is read, parsed by type and kept under a
 * reference count; a successful Load, Instantiate or LoadSceneAsync adds a reference, and Release,
 * the end of an instance or the unloading of a scene gives it back. Asynchronous results arrive in
 * a later frame, so those tests call Frame before they look. A failed load gives null or a failed
 * operation plus a warning, so the LogCapture is set up before the call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../scene/SceneTestSupport.h"
#include "platform/assets/Assets.h"
#include "platform/store/Json.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include <BrevokSourceDir.h>

namespace platform {
namespace {

using testing_support::LogCapture;

class Probe : public Component {
public:
    std::string label;
    GameObject* target = nullptr;
};

// Replaces the file if it exists. The temporary stream closes at the end of the statement, so the
// text is in the file before a following Load reads it; binary mode keeps the bytes as given.
void Write(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class AssetsTest : public scene_tests::SceneFixture {
protected:
    AssetsTest() {
        _registry.Register<Probe>("Probe").Field("label", &Probe::label).Field("target", &Probe::target);
    }

    // Must stay above _assets: members are built in this order and destroyed in reverse. Probe is
    // registered in the constructor body, after _assets exists, so the loader has to see this
    // registry itself and not an earlier copy.
    ComponentRegistry _registry;
    Assets _assets{_stepper.Loop(), _registry, Assets::DefaultRoot(), "test/manifest.json"};
};

// A scratch assets folder for cases the shipped fixtures cannot show.
class ScratchAssetsTest : public scene_tests::SceneFixture {
protected:
    // _root is computed from _folder, so _folder has to be declared first.
    testing_support::TempFolder _folder;
    std::filesystem::path _root = _folder.Path() / "assets";
    ComponentRegistry _registry;
};

TEST_F(AssetsTest, LoadAsyncCompletesOnTheNextFrameWithOneReference) {
    std::shared_ptr<const Asset> received;
    int calls = 0;
    _assets.LoadAsync("test/hello", [&](std::shared_ptr<const Asset> asset) {
        received = std::move(asset);
        ++calls;
    });
    // The callback must not run inside LoadAsync, even for a file that could be read at once.
    EXPECT_EQ(calls, 0);
    Frame();
    ASSERT_EQ(calls, 1);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->Bytes(), "hello, assets\n");
    EXPECT_EQ(received->Type(), AssetType::Text);
    EXPECT_EQ(_assets.ReferenceCount("test/hello"), 1);
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetsTest, FailuresCallBackWithNullAndAreLogged) {
    struct Case {
        const char* key;
        const char* message;
    };
    const Case cases[] = {
        {"test/nothing", "Assets->Load: unknown key 'test/nothing'"},
        {"test/missing", "'test/missing' (test/not-there.json): cannot read the file"},
        {"test/broken", "'test/broken' (test/broken.json): not valid JSON"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        bool called = false;
        _assets.LoadAsync(c.key, [&](std::shared_ptr<const Asset> asset) {
            called = true;
            EXPECT_EQ(asset, nullptr) << c.key;
        });
        // The callback refers to locals of this pass, so the frame that runs it has to come before
        // the pass ends.
        Frame();
        EXPECT_TRUE(called) << c.key;
        EXPECT_TRUE(log.AnyWarningContains(c.message)) << c.key;
        EXPECT_EQ(_assets.ReferenceCount(c.key), 0);
    }
}

TEST_F(AssetsTest, TypedAssetsCarryTheirParsedForm) {
    auto config = _assets.Load("test/config");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Json()["lives"], 3);
    EXPECT_EQ(config->GetTemplate(), nullptr);
    auto button = _assets.Load("test/button");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetTemplate(), nullptr);
    // The source is the file's path under the assets folder, not the asset key.
    EXPECT_EQ(button->GetTemplate()->Source(), "test/templates/button.json");
}

TEST_F(AssetsTest, ReferencesCountLoadsAndReleasesAndZeroUnloads) {
    auto first = _assets.Load("test/config");
    // The second load shares the cached object and raises the count to 2, so it takes two releases
    // to unload: 2, 1, 0.
    auto second = _assets.Load("test/config");
    EXPECT_EQ(first, second);
    EXPECT_EQ(_assets.ReferenceCount("test/config"), 2);
    _assets.Release("test/config");
    EXPECT_EQ(_assets.ReferenceCount("test/config"), 1);
    _assets.Release("test/config");
    EXPECT_EQ(_assets.ReferenceCount("test/config"), 0);
    EXPECT_EQ(first->Json()["name"], "config");  // holders keep their data

    LogCapture log;
    _assets.Release("test/config");
    EXPECT_TRUE(log.AnyWarningContains("Assets->Release: 'test/config' is not loaded"));
    // first still owns the old object, so the new one cannot reuse its address and the comparison
    // does prove a reload.
    EXPECT_NE(_assets.Load("test/config"), first);
}

TEST_F(AssetsTest, InstantiatesTemplatesWithNestedKeysAndInjection) {
    std::vector<std::string> injected;
    GameObject* popup = _assets.Instantiate("test/popup", _scene, nullptr, [&](Component& component) {
        injected.push_back(component.GetGameObject().Path());
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(injected, (std::vector<std::string>{"popup", "popup/confirm"}));
    GameObject* confirm = popup->Find("confirm");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->GetTransform().LocalPosition(), glm::vec2(0, -80));
    EXPECT_EQ(confirm->GetComponent<Probe>()->label, "OK");
    EXPECT_EQ(confirm->GetComponent<Probe>()->target, confirm->Find("label"));
    // A reference may reach from the outer template into a nested one, so it has to be resolved
    // after the nested objects exist.
    EXPECT_EQ(popup->GetComponent<Probe>()->target, confirm->Find("label"));
    EXPECT_EQ(_assets.ReferenceCount("test/popup"), 1);
    EXPECT_EQ(_assets.ReferenceCount("test/button"), 0);  // nested ones are read for the build only
}

TEST_F(AssetsTest, InstancesHoldTheirTemplateUntilDestroyed) {
    GameObject* one = _assets.Instantiate("test/button", _scene);
    GameObject* two = _assets.Instantiate("test/button", _scene);
    GameObject& stranger = _scene.CreateObject("stranger");
    EXPECT_EQ(_assets.ReferenceCount("test/button"), 2);

    EXPECT_FALSE(_assets.ReleaseInstance(stranger));
    EXPECT_TRUE(_assets.ReleaseInstance(*one));
    // The first call already claimed this instance, so a repeat is refused even though the object
    // lives on until the frame ends.
    EXPECT_FALSE(_assets.ReleaseInstance(*one));
    EXPECT_EQ(_assets.ReferenceCount("test/button"), 2);  // destruction waits for the frame's end
    Frame();
    EXPECT_EQ(_assets.ReferenceCount("test/button"), 1);

    // Destroying the object without ReleaseInstance gives the reference back too, here at once,
    // with no frame in between.
    DestroyImmediate(*two);
    EXPECT_EQ(_assets.ReferenceCount("test/button"), 0);
    EXPECT_FALSE(stranger.IsDestroyed());
}

TEST_F(AssetsTest, InstantiateRefusesOtherTypes) {
    LogCapture log;
    EXPECT_EQ(_assets.Instantiate("test/config", _scene), nullptr);
    EXPECT_TRUE(log.AnyWarningContains("'test/config' is a json asset, not a template"));
    EXPECT_EQ(_assets.ReferenceCount("test/config"), 0);
    EXPECT_EQ(_assets.Instantiate("test/nothing", _scene), nullptr);
}

TEST_F(AssetsTest, SceneAssetsLoadAsScenesAndAreHeldUntilUnloaded) {
    auto operation = _assets.LoadSceneAsync("test/scene", _manager);
    Frame();
    ASSERT_TRUE(operation->Succeeded());
    Scene& scene = *operation->GetScene();
    EXPECT_EQ(scene.Name(), "test/scene");
    EXPECT_NE(scene.Find("camera"), nullptr);
    ASSERT_NE(scene.Find("hud/button/label"), nullptr);
    EXPECT_TRUE(scene.Find("hud/button")->GetComponent<Probe>()->IsActiveAndEnabled());
    EXPECT_EQ(_assets.ReferenceCount("test/scene"), 1);

    _manager.UnloadSceneAsync(scene);
    Frame();
    EXPECT_EQ(_assets.ReferenceCount("test/scene"), 0);
}

TEST_F(AssetsTest, SceneLoadOfANonSceneKeyFails) {
    LogCapture log;
    auto operation = _assets.LoadSceneAsync("test/config", _manager);
    Frame();
    // A failure still finishes the operation, so code that waits for IsDone does not hang.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->Succeeded());
    EXPECT_EQ(_assets.ReferenceCount("test/config"), 0);
    EXPECT_TRUE(log.AnyWarningContains("'test/config' is not a scene asset"));
}

TEST_F(AssetsTest, SceneLoadQueuedByAGoneLoaderFails) {
    LogCapture log;
    // Declared outside the block so that the operation outlives the loader; the queued load still
    // comes up in the next frame and has to find that its loader is gone.
    std::shared_ptr<SceneOperation> operation;
    {
        Assets assets(_stepper.Loop(), _registry, Assets::DefaultRoot(), "test/manifest.json");
        operation = assets.LoadSceneAsync("test/scene", _manager);
    }
    Frame();
    EXPECT_FALSE(operation->Succeeded());
    EXPECT_TRUE(log.AnyWarningContains("the asset loader of 'test/scene' is gone"));
}

TEST_F(AssetsTest, EveryShippedAssetLoadsWithoutWarnings) {
    for (const char* manifest : {"manifest.json", "test/manifest.json"}) {
        // Set up before the loader, so that warnings about the manifest itself count as well.
        LogCapture log;
        Assets assets(_stepper.Loop(), _registry, Assets::DefaultRoot(), manifest);
        for (const auto& [key, entry] : assets.Manifest().Entries()) {
            if (key == "test/broken" || key == "test/missing") {
                continue;  // failures kept on purpose for the tests above
            }
            EXPECT_NE(assets.Load(key), nullptr) << key;
        }
        // The streamed text is evaluated only on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.Warnings().empty()) << manifest << ": " << log.Warnings().front();
    }
}

TEST_F(AssetsTest, DefaultRootFollowsTheEnvironment) {
    const char* previous = std::getenv("BREVOK_ASSETS");
    // Copied before setenv, which may invalidate the pointer from getenv. Afterwards previous
    // serves just as a flag that tells an unset variable from an empty one.
    std::string saved = previous != nullptr ? previous : "";
    ::setenv("BREVOK_ASSETS", "/somewhere/else", 1);
    EXPECT_EQ(Assets::DefaultRoot(), std::filesystem::path("/somewhere/else"));
    ::unsetenv("BREVOK_ASSETS");
    EXPECT_EQ(Assets::DefaultRoot(), std::filesystem::path(BREVOK_SOURCE_DIR) / "assets");
    if (previous != nullptr) {
        ::setenv("BREVOK_ASSETS", saved.c_str(), 1);
    }
}

TEST_F(ScratchAssetsTest, LinksLeadingOutOfTheFolderAreRefused) {
    const std::filesystem::path outside = _folder.Path() / "outside.txt";
    Write(outside, "secret");
    Write(_root / "inside.txt", "fine");
    // The path link.txt passes a check on its spelling; it takes resolving the link on disk to see
    // that it leads outside.
    std::filesystem::create_symlink(outside, _root / "link.txt");
    Write(_root / "manifest.json", R"({"assets": {
        "link": {"path": "link.txt", "type": "text"},
        "inside": {"path": "inside.txt", "type": "text"}}})");
    LogCapture log;
    Assets assets(_stepper.Loop(), _registry, _root);
    EXPECT_EQ(assets.Load("link"), nullptr);
    EXPECT_TRUE(log.AnyWarningContains("'link' (link.txt): the file resolves outside the assets folder"));
    ASSERT_NE(assets.Load("inside"), nullptr);
}

TEST_F(ScratchAssetsTest, AJsonFileNestedTooDeeplyIsRefused) {
    Write(_root / "manifest.json", R"({"assets": {"deep": {"path": "deep.json", "type": "json"}}})");
    // The object plus MaxDepth arrays nest one level deeper than MaxDepth. The manifest itself is
    // fine, so the refusal comes from Load.
    Write(_root / "deep.json", R"({"notes": )" + std::string(Json::MaxDepth, '[') +
                                   std::string(Json::MaxDepth, ']') + "}");
    LogCapture log;
    Assets assets(_stepper.Loop(), _registry, _root);

    EXPECT_EQ(assets.Load("deep"), nullptr);

    EXPECT_TRUE(log.AnyWarningContains("'deep' (deep.json): not valid JSON"));
}

TEST_F(ScratchAssetsTest, UnloadedKeyIsReadAgainOnTheNextLoad) {
    Write(_root / "manifest.json", R"({"assets": {"note": {"path": "note.txt", "type": "text"}}})");
    Write(_root / "note.txt", "first");
    Assets assets(_stepper.Loop(), _registry, _root);
    EXPECT_EQ(assets.Load("note")->Bytes(), "first");
    Write(_root / "note.txt", "second");
    EXPECT_EQ(assets.Load("note")->Bytes(), "first");
    // Two loads took two references, so both releases are needed before the changed file is read.
    assets.Release("note");
    assets.Release("note");
    EXPECT_EQ(assets.Load("note")->Bytes(), "second");
}

TEST_F(ScratchAssetsTest, MissingOrUnsafeManifestLeavesNoKeys) {
    LogCapture log;
    // Nothing has been written under _root here, so the manifest cannot be read; the loader is
    // still built, with no keys.
    Assets missing(_stepper.Loop(), _registry, _root);
    Assets unsafe(_stepper.Loop(), _registry, _root, "../manifest.json");
    EXPECT_EQ(missing.Manifest().Size(), 0u);
    EXPECT_EQ(unsafe.Manifest().Size(), 0u);
    EXPECT_TRUE(log.AnyWarningContains("manifest.json: cannot read the file"));
    EXPECT_TRUE(
        log.AnyWarningContains("manifest '../manifest.json' must be a path inside the assets folder"));
}

TEST_F(ScratchAssetsTest, RequestsPendingWhenTheLoaderGoesAreDropped) {
    Write(_root / "manifest.json", R"({"assets": {"note": {"path": "note.txt", "type": "text"}}})");
    Write(_root / "note.txt", "x");
    bool called = false;
    {
        Assets assets(_stepper.Loop(), _registry, _root);
        // Unlike a queued scene load, which ends as failed, a plain request is dropped without its
        // callback, so callers cannot count on being called once the loader is gone.
        assets.LoadAsync("note", [&](std::shared_ptr<const Asset>) { called = true; });
    }
    Frame();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace platform
