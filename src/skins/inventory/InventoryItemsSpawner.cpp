/*
 * Hands out card views through one pool, whose factory makes new instances with the container.
 */
#include "skins/inventory/InventoryItemsSpawner.h"

#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/pool/ObjectPool.h"

namespace brevok::Inventory {

InventoryItemsSpawner::InventoryItemsSpawner(platform::di::Container& container) : _container(container) {}

// Defined here, where ObjectPool is a complete type, as the unique_ptr needs to delete it.
InventoryItemsSpawner::~InventoryItemsSpawner() = default;

platform::ObjectPool& InventoryItemsSpawner::Pool() {
    if (_pool == nullptr) {
        platform::di::ObjectContext& context =
            platform::di::RequireObjectContext(_container, "the inventory cards");
        _pool = std::make_unique<platform::ObjectPool>(
            *context.scene,
            [this](std::string_view key, platform::GameObject* parent) -> platform::GameObject* {
                // Injected once, as it is made; the pool hands a parked instance out again as it is.
                return platform::di::InstantiateTemplate(_container, key, parent);
            });
    }
    return *_pool;
}

platform::GameObject* InventoryItemsSpawner::Spawn(std::string_view cardTemplate) {
    return Pool().Spawn(cardTemplate, {0.0f, 0.0f});
}

bool InventoryItemsSpawner::Despawn(platform::GameObject& card) {
    // Without a pool nothing was ever spawned, so this returns false rather than creating one.
    return _pool != nullptr && _pool->Despawn(card);
}

}  // namespace brevok::Inventory
