// The assets module: a keyed loader over the assets folder.
//
// Keys map to files through the folder's manifest (see AssetManifest.h). Every
// successful Load, and every LoadAsync that succeeds, adds one reference to
// its key; Release removes one, and at zero the key is unloaded (the next load
// reads the file again; Asset holders are unaffected). LoadAsync never calls
// back inside the call: it completes in the next frame's Update
// (AssetLoopOrder, before the services' tick), on the main thread, with null
// for an unknown key or an unreadable or malformed file (logged). A loader
// destroyed with requests pending drops them uncalled. Files resolving outside
// the folder (through links) are refused. Instances made by Instantiate hold a
// reference to their template until they are destroyed.
//
// The game passes the folder LocateAssets (paths) finds; tests use DefaultRoot(). Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/AssetManifest.h"
#include "platform/assets/AssetsFwd.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace AssetLoopOrder {
inline constexpr int Completion = -600;  // Update: LoadAsync callbacks, before scene loading
}  // namespace AssetLoopOrder

class Assets {
public:
    using Callback = std::function<void(std::shared_ptr<const Asset> asset)>;

    // Reads root/manifest; a missing or broken manifest is logged and leaves no keys.
    Assets(FrameLoop& loop, const ComponentRegistry& registry, std::filesystem::path root,
           std::filesystem::path manifest = "manifest.json");
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    // BREVOK_ASSETS when set, else the source tree's assets folder.
    static std::filesystem::path DefaultRoot();
    // Files larger than this are refused.
    static constexpr std::uintmax_t MaximumFileBytes = 64u << 20;

    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }
    [[nodiscard]] const AssetManifest& Manifest() const { return _manifest; }
    [[nodiscard]] bool Contains(std::string_view key) const { return _manifest.Find(key) != nullptr; }

    void LoadAsync(std::string key, Callback callback);
    // For tools and tests; null (logged) on failure, which adds no reference.
    std::shared_ptr<const Asset> Load(std::string_view key);
    // Releasing a key with no references is logged and ignored.
    void Release(std::string_view key);
    [[nodiscard]] int ReferenceCount(std::string_view key) const;

    // Instantiates a template asset (see Templates.h); null (logged) on failure.
    GameObject* Instantiate(std::string_view key, Scene& scene, GameObject* parent = nullptr,
                            const Templates::Injector& inject = {});
    // Destroys an instance made by Instantiate (deferred, as Destroy) and returns
    // true; false and untouched for any other object.
    bool ReleaseInstance(GameObject& instance);
    // Loads a scene asset as an unregistered scene named after its key; the asset
    // is held until the scene unloads.
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view key, SceneManager& scenes,
                                                   Templates::Injector inject = {});

private:
    struct Loaded {
        std::shared_ptr<const Asset> asset;
        int references = 0;
    };
    struct Request {
        std::string key;
        Callback callback;
        std::int64_t requestFrame;
    };
    struct Instance {
        Ref<GameObject> object;
        GameObject* address = nullptr;
        std::string key;
        SubscriptionId subscription = 0;
        bool released = false;
    };

    std::shared_ptr<const Asset> Read(std::string_view key, const AssetManifest::Entry& entry) const;
    std::shared_ptr<const Template> ResolveTemplate(std::string_view key);
    void Step();
    void InstanceDestroyed(GameObject* address);

    FrameLoop& _loop;
    std::filesystem::path _root;
    AssetManifest _manifest;
    Templates _templates;
    std::map<std::string, Loaded, std::less<>> _loaded;
    std::vector<Request> _requests;
    std::vector<Instance> _instances;
    LoopCallbackId _stepId = 0;
    // Watched by scene-unload handlers that may outlive the loader.
    std::shared_ptr<const char> _alive = std::make_shared<const char>(0);
};

}  // namespace platform
