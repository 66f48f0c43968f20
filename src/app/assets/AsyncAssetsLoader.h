// Assets, template instances and scenes by key, with plain callbacks, over the platform's
// keyed loader (platform/assets/Assets.h).
//
// No state of its own: every call is a new request, and every asset loaded must be unloaded
// once by its caller (two loads of one key need two unloads). Callbacks run on the main thread
// in the frame after the request, never inside the call, with isDone true; a failed load
// gives an empty asset or instance, so callers check it. An empty callback is allowed: the
// request still runs (and a loaded asset then stays referenced). A loader destroyed with
// requests pending drops them uncalled. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/assets/Assets.h"

namespace app {

class AsyncAssetsLoader {
public:
    using Asset = std::shared_ptr<const platform::Asset>;
    // Scenes are always added to those loaded; Single also unloads the others once it is live.
    enum class LoadSceneMode { Single, Additive };

    static void LoadAssetAsync(platform::Assets& assets, std::string key,
                               std::function<void(bool isDone, Asset asset)> callback);
    // As above, handing the key back so one callback can serve several keys.
    static void LoadAssetAsync(
        platform::Assets& assets, std::string key,
        std::function<void(bool isDone, const std::string& key, Asset asset)> callback);

    // Releases one load of asset; an empty asset is ignored.
    static void UnloadAsset(platform::Assets& assets, const Asset& asset);
    // Releases the asset the caller's variable holds, then empties the variable.
    static void UnloadAsset(platform::Assets& assets, Asset* variable);

    // Instantiates the template under parent, keeping its local placement, and lets the loader
    // track the instance (release it with TryReleaseInstance). inject runs on every component
    // before Awake. A parent destroyed before the template arrives gives no instance.
    static void InstanceAsync(platform::Assets& assets, std::string key, platform::Transform& parent,
                              std::function<void(bool isDone, platform::GameObject* instance)> callback,
                              platform::Templates::Injector inject = {});
    // True when the loader made instance and has now destroyed it (releasing its template);
    // false and untouched otherwise.
    static bool TryReleaseInstance(platform::Assets& assets, platform::GameObject& instance);

    // Loads a scene asset; its assets are released when it unloads. With activateOnLoad false the
    // scene waits, built, until the returned operation allows activation. The callback gets the
    // live scene, or null when the load failed.
    static std::shared_ptr<platform::SceneOperation> LoadSceneAsync(
        platform::Assets& assets, platform::SceneManager& scenes, std::string key, LoadSceneMode mode,
        bool activateOnLoad, std::function<void(platform::Scene* scene)> callback,
        platform::Templates::Injector inject = {});
    // Unloads a scene loaded by LoadSceneAsync; the callback runs once it is gone (or the unload failed).
    static void UnloadSceneAsync(platform::SceneManager& scenes, platform::Scene& scene,
                                 std::function<void()> callback);
};

}  // namespace app
