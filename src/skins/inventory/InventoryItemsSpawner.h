// Card views from one object pool: Spawn takes a parked instance of the template when the pool
// holds one, else makes a new one, injected once with the container as it is made (components
// registered for injection get their services); a reused card is not injected again. Instances
// spawn at the root of the container's scene, active; Despawn parks them at once. The pool is made
// at the first Spawn and lives as long as the spawner. Main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Inject.h"
#include "platform/scene/GameObject.h"

namespace platform {
class ObjectPool;
namespace di {
class Container;
}
}  // namespace platform

namespace brevok::Inventory {

class InventoryItemsSpawner final {
public:
    using Inject = platform::di::Inject<platform::di::Container&>;
    explicit InventoryItemsSpawner(platform::di::Container& container);
    ~InventoryItemsSpawner();
    InventoryItemsSpawner(const InventoryItemsSpawner&) = delete;
    InventoryItemsSpawner& operator=(const InventoryItemsSpawner&) = delete;

    // An active instance of the card template; null (logged) when none can be made.
    platform::GameObject* Spawn(std::string_view cardTemplate);
    // The instance's first T (a card type); null, and the instance parked again, when it has none.
    template <class T>
    T* Spawn(std::string_view cardTemplate) {
        platform::GameObject* object = Spawn(cardTemplate);
        if (object == nullptr) {
            return nullptr;
        }
        T* card = object->GetComponent<T>();
        if (card == nullptr) {
            Despawn(*object);
        }
        return card;
    }
    // Parks the card; false for an object this spawner did not hand out.
    bool Despawn(platform::GameObject& card);

private:
    platform::ObjectPool& Pool();

    platform::di::Container& _container;
    std::unique_ptr<platform::ObjectPool> _pool;
};

}  // namespace brevok::Inventory
