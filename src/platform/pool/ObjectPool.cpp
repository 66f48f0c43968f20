/*
 * Keeps one flat list of the instances it has made, each remembered by a weak reference, its key
 * and a spawned flag. Spawn claims a free entry or has Make append one, while Despawn clears the
 * flag and parks the object under the inactive storage object. Objects can be destroyed elsewhere
 * at any moment, so the list may hold dead entries until the next Prune, and the queries test for
 * them on their own.
 */
#include "platform/pool/ObjectPool.h"

#include <algorithm>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/pool/IPoolable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace platform {

ObjectPool::ObjectPool(Scene& storageScene, Instantiate instantiate)
    : _scene(storageScene), _instantiate(std::move(instantiate)) {}

// The lambda keeps references to both the assets and the storage scene, so both must outlive the
// pool.
ObjectPool::ObjectPool(Scene& storageScene, Assets& assets, Templates::Injector inject)
    : ObjectPool(storageScene, [&assets, &storageScene, inject = std::move(inject)](std::string_view key,
                                                                                    GameObject* parent) {
          return assets.Instantiate(key, parent != nullptr ? parent->GetScene() : storageScene, parent,
                                    inject);
      }) {}

ObjectPool::~ObjectPool() = default;

// Created on first use, and again if the earlier storage object has been destroyed, since the pool
// holds it weakly. Callers should ask each time and not keep the result.
GameObject& ObjectPool::Storage() {
    if (GameObject* storage = _storage.Get()) {
        return *storage;
    }
    GameObject& storage = _scene.CreateObject("ObjectPool", nullptr, false);
    _storage = Ref<GameObject>(storage);
    return storage;
}

// Tests both ways of being gone: the reference no longer resolves, or it still does and the object
// already reports itself destroyed.
void ObjectPool::Prune() {
    std::erase_if(_instances, [](const Instance& instance) {
        const GameObject* object = instance.object.Get();
        return object == nullptr || object->IsDestroyed();
    });
}

GameObject* ObjectPool::Make(std::string_view key) {
    // Made inside the inactive storage, so nothing wakes before it is placed.
    GameObject* object = _instantiate ? _instantiate(key, &Storage()) : nullptr;
    if (object == nullptr) {
        Log::Error("ObjectPool", "Spawn", "cannot make an instance of '" + std::string(key) + "'");
        return nullptr;
    }
    // The supplied function may have put the object under another parent, so its place is enforced
    // here.
    if (object->Parent() != &Storage()) {
        object->SetParent(&Storage(), false);
    }
    // Storage being inactive is not enough: without its own flag off, the object would wake as
    // soon as Spawn moves it under an active parent, before it has its position.
    object->SetActive(false);
    _instances.push_back(Instance{Ref<GameObject>(*object), std::string(key), false});
    return object;
}

void ObjectPool::Tell(GameObject& root, bool spawned) {
    for (IPoolable* poolable : root.GetComponentsInChildren<IPoolable>(true)) {
        if (spawned) {
            poolable->OnSpawned();
        } else {
            poolable->OnDespawned();
        }
    }
}

GameObject* ObjectPool::Spawn(std::string_view key, glm::vec2 worldPosition, GameObject* parent) {
    Prune();
    auto free = std::find_if(_instances.begin(), _instances.end(), [key](const Instance& instance) {
        return !instance.spawned && instance.key == key;
    });
    // After Prune a listed entry still resolves, so null here means that Make failed, which it has
    // already logged.
    GameObject* object = free != _instances.end() ? free->object.Get() : Make(key);
    if (object == nullptr) {
        return nullptr;
    }
    // Looks the entry up again because Make may have grown the vector and invalidated the
    // iterator. The flag is set before activation, so a nested Spawn run by a waking component
    // cannot pick the same object.
    for (Instance& instance : _instances) {
        if (instance.object.Get() == object) {
            instance.spawned = true;
        }
    }
    object->SetParent(parent, false);
    object->GetTransform().SetPosition(worldPosition);
    object->SetActive(true);
    // Components run during activation and may destroy the object; OnSpawned may do so too, hence
    // the second test on return.
    if (!object->IsDestroyed()) {
        Tell(*object, true);
    }
    return object->IsDestroyed() ? nullptr : object;
}

bool ObjectPool::Despawn(GameObject& instance) {
    auto found = std::find_if(_instances.begin(), _instances.end(),
                              [&instance](const Instance& entry) { return entry.object.Get() == &instance; });
    if (found == _instances.end() || instance.IsDestroyed()) {
        Log::Warning("ObjectPool", "Despawn", instance.Path() + ": not an instance of this pool");
        return false;
    }
    if (!found->spawned) {
        Log::Warning("ObjectPool", "Despawn", instance.Path() + ": already back in the pool");
        return false;
    }
    // Cleared before the callbacks, so an OnDespawned that despawns the same object is refused as
    // already back. The iterator is not used after this, as a callback that spawns may grow the
    // vector.
    found->spawned = false;
    Tell(instance, false);
    // An instance destroyed by its own callback still counts as returned; its entry goes at the
    // next Prune.
    if (instance.IsDestroyed()) {
        return true;
    }
    instance.SetActive(false);
    instance.SetParent(&Storage(), false);
    return true;
}

// Tops up and does not add: with 3 free and a count of 5 it makes 2, and with a count of 3 or less
// it makes none. It stops at the first failure.
void ObjectPool::Prewarm(std::string_view key, int count) {
    Prune();
    int free = FreeCount(key);
    while (free < count) {
        if (Make(key) == nullptr) {
            return;
        }
        ++free;
    }
}

void ObjectPool::Clear() {
    // Needed before the loop below, which dereferences each free entry without a null test.
    Prune();
    for (Instance& instance : _instances) {
        if (!instance.spawned) {
            Destroy(*instance.object.Get());
        }
    }
    // Spawned entries stay listed, so those objects can still be despawned later.
    std::erase_if(_instances, [](const Instance& instance) { return !instance.spawned; });
}

int ObjectPool::FreeCount(std::string_view key) const {
    return static_cast<int>(
        std::count_if(_instances.begin(), _instances.end(), [key](const Instance& instance) {
            const GameObject* object = instance.object.Get();
            return !instance.spawned && instance.key == key && object != nullptr && !object->IsDestroyed();
        }));
}

int ObjectPool::SpawnedCount(std::string_view key) const {
    return static_cast<int>(
        std::count_if(_instances.begin(), _instances.end(), [key](const Instance& instance) {
            const GameObject* object = instance.object.Get();
            return instance.spawned && instance.key == key && object != nullptr && !object->IsDestroyed();
        }));
}

bool ObjectPool::IsSpawned(const GameObject& instance) const {
    return std::any_of(_instances.begin(), _instances.end(), [&instance](const Instance& entry) {
        return entry.spawned && entry.object.Get() == &instance && !instance.IsDestroyed();
    });
}

bool ObjectPool::HasKey(std::string_view key) const {
    return std::any_of(_instances.begin(), _instances.end(), [key](const Instance& instance) {
        const GameObject* object = instance.object.Get();
        return instance.key == key && object != nullptr && !object->IsDestroyed();
    });
}

// On false, key keeps the value the caller gave it.
bool ObjectPool::TryGetKey(const GameObject& instance, std::string& key) const {
    if (instance.IsDestroyed()) {
        return false;
    }
    for (const Instance& entry : _instances) {
        if (entry.object.Get() == &instance) {
            key = entry.key;
            return true;
        }
    }
    return false;
}

}  // namespace platform
