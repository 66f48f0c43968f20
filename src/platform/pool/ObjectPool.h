// ObjectPool: reusable instances of templates, keyed by template key, for
// objects that come and go often (effects, list rows, bubbles).
//
// Spawn takes a free instance of the key (or makes one), puts it under the
// parent (its scene's root when null) without changing its local scale,
// moves it to the world position, activates it and tells its IPoolable
// components. Despawn tells them, deactivates the instance and keeps it
// under the pool's storage object in the storage scene. Prewarm makes free
// instances ahead of time. An instance destroyed by someone else is simply
// forgotten. Despawning an object the pool did not spawn, or one already
// back in the pool, is logged and refused. Instances are made by the
// instantiate function (the Assets form instantiates the template asset,
// with the injector when given). The storage scene must outlive the pool;
// Clear destroys the free instances. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneFwd.h"
#include "platform/scene/Templates.h"

namespace platform {

class Assets;

class ObjectPool {
public:
    // Makes a new instance of key under parent; null when it cannot.
    using Instantiate = std::function<GameObject*(std::string_view key, GameObject* parent)>;

    ObjectPool(Scene& storageScene, Instantiate instantiate);
    ObjectPool(Scene& storageScene, Assets& assets, Templates::Injector inject = {});
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The instance at worldPosition under parent, or null (logged) when none can be made.
    GameObject* Spawn(std::string_view key, glm::vec2 worldPosition, GameObject* parent = nullptr);
    // The first T on a spawned instance's root; null (and the instance despawned) when it has none.
    template <class T>
    T* Spawn(std::string_view key, glm::vec2 worldPosition, GameObject* parent = nullptr);
    // Returns the instance to the pool; false when the pool did not hand it out.
    bool Despawn(GameObject& instance);
    // Makes free instances until key has at least count of them.
    void Prewarm(std::string_view key, int count);
    // Destroys every free instance.
    void Clear();

    [[nodiscard]] int FreeCount(std::string_view key) const;
    [[nodiscard]] int SpawnedCount(std::string_view key) const;
    // True for an instance handed out and not yet returned.
    [[nodiscard]] bool IsSpawned(const GameObject& instance) const;
    // True while the pool holds a live instance of key, spawned or free.
    [[nodiscard]] bool HasKey(std::string_view key) const;
    // The key an instance of this pool (spawned or free) was made from; false for any other object.
    [[nodiscard]] bool TryGetKey(const GameObject& instance, std::string& key) const;

private:
    struct Instance {
        Ref<GameObject> object;
        std::string key;
        bool spawned = false;
    };

    GameObject& Storage();
    GameObject* Make(std::string_view key);
    void Prune();
    static void Tell(GameObject& root, bool spawned);

    Scene& _scene;
    Instantiate _instantiate;
    Ref<GameObject> _storage;
    std::vector<Instance> _instances;
};

template <class T>
T* ObjectPool::Spawn(std::string_view key, glm::vec2 worldPosition, GameObject* parent) {
    GameObject* object = Spawn(key, worldPosition, parent);
    if (object == nullptr) {
        return nullptr;
    }
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
        Despawn(*object);
    }
    return component;
}

}  // namespace platform
