/*
 * Wraps the platform's keyed asset and scene calls so that callers get plain callbacks. Each load
 * moves its callback into a completion lambda, together with what that lambda needs later, such as
 * the requested key. Instancing loads the template, instantiates it under the parent and then
 * gives back the load's own reference. Scene loading hangs its follow-up work on the operation's
 * Completed event and returns the operation to the caller.
 */
#include "app/assets/AsyncAssetsLoader.h"

#include <utility>
#include <vector>

#include "platform/scene/Scene.h"

namespace app {

void AsyncAssetsLoader::LoadAssetAsync(platform::Assets& assets, std::string key,
                                       std::function<void(bool isDone, Asset asset)> callback) {
    assets.LoadAsync(std::move(key), [callback = std::move(callback)](Asset asset) {
        // Calling an empty std::function throws std::bad_function_call, hence this test before
        // each callback.
        if (callback) {
            callback(true, std::move(asset));
        }
    });
}

void AsyncAssetsLoader::LoadAssetAsync(
    platform::Assets& assets, std::string key,
    std::function<void(bool isDone, const std::string& key, Asset asset)> callback) {
    // Copied before key is moved into the request, because the lambda still has to report it
    // afterwards.
    std::string requested = key;
    assets.LoadAsync(std::move(key),
                     [requested = std::move(requested), callback = std::move(callback)](Asset asset) {
                         if (callback) {
                             callback(true, requested, std::move(asset));
                         }
                     });
}

void AsyncAssetsLoader::UnloadAsset(platform::Assets& assets, const Asset& asset) {
    if (asset) {
        assets.Release(asset->Key());
    }
}

void AsyncAssetsLoader::UnloadAsset(platform::Assets& assets, Asset* variable) {
    if (variable == nullptr || !*variable) {
        return;
    }
    // The release reads the key through the asset, so it has to come before the reset. Emptying
    // the variable turns a second call with it into a no-op instead of a second release.
    UnloadAsset(assets, *variable);
    variable->reset();
}

void AsyncAssetsLoader::InstanceAsync(
    platform::Assets& assets, std::string key, platform::Transform& parent,
    std::function<void(bool isDone, platform::GameObject* instance)> callback,
    platform::Templates::Injector inject) {
    // The parent may be destroyed while the load is pending; the Ref then yields null where a raw
    // pointer would dangle.
    platform::Ref<platform::GameObject> parentObject(parent.GetGameObject());
    std::string requested = key;
    assets.LoadAsync(std::move(key),
                     [&assets, requested = std::move(requested), parentObject, callback = std::move(callback),
                      inject = std::move(inject)](Asset asset) {
                         platform::GameObject* instance = nullptr;
                         // A failed load took no reference, so it has nothing to release. A load
                         // whose parent has gone still releases its own, and the callback then
                         // receives a null instance.
                         if (asset) {
                             if (platform::GameObject* under = parentObject.Get()) {
                                 instance = assets.Instantiate(requested, under->GetScene(), under, inject);
                             }
                             // The instance holds its own reference to the template.
                             assets.Release(requested);
                         }
                         if (callback) {
                             callback(true, instance);
                         }
                     });
}

bool AsyncAssetsLoader::TryReleaseInstance(platform::Assets& assets, platform::GameObject& instance) {
    return assets.ReleaseInstance(instance);
}

std::shared_ptr<platform::SceneOperation> AsyncAssetsLoader::LoadSceneAsync(
    platform::Assets& assets, platform::SceneManager& scenes, std::string key, LoadSceneMode mode,
    bool activateOnLoad, std::function<void(platform::Scene* scene)> callback,
    platform::Templates::Injector inject) {
    std::shared_ptr<platform::SceneOperation> operation =
        assets.LoadSceneAsync(key, scenes, std::move(inject));
    operation->SetAllowSceneActivation(activateOnLoad);
    operation->Completed.Subscribe(
        [&scenes, mode, callback = std::move(callback)](platform::SceneOperation& done) {
            // A failed load gives null here, which also skips the Single branch, so the scenes
            // already loaded stay.
            platform::Scene* scene = done.Succeeded() ? done.GetScene() : nullptr;
            if (scene != nullptr && mode == LoadSceneMode::Single) {
                // Collected before any unload, since unloading inside the index loop could shift
                // the scenes. With A, B and the new scene at 0, 1 and 2, removing A would move B
                // to 0 while i goes on to 1, and B would be missed.
                std::vector<platform::Scene*> others;
                for (int i = 0; i < scenes.SceneCount(); ++i) {
                    if (scenes.GetSceneAt(i) != scene) {
                        others.push_back(scenes.GetSceneAt(i));
                    }
                }
                for (platform::Scene* other : others) {
                    scenes.UnloadSceneAsync(*other);
                }
                scenes.SetActiveScene(*scene);
            }
            if (callback) {
                callback(scene);
            }
        });
    return operation;
}

void AsyncAssetsLoader::UnloadSceneAsync(platform::SceneManager& scenes, platform::Scene& scene,
                                         std::function<void()> callback) {
    std::shared_ptr<platform::SceneOperation> operation = scenes.UnloadSceneAsync(scene);
    operation->Completed.Subscribe([callback = std::move(callback)](platform::SceneOperation&) {
        if (callback) {
            callback();
        }
    });
}

}  // namespace app
