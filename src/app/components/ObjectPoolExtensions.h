// Lookups in the object pool by template and by clone. The pool keeps one share of instances per
// template key; a template's share exists while the pool holds a live instance of it (spawned or
// parked), so a template that never spawned has none. Templates are keys on this platform, so the
// template forms take the key. Main thread only, like the pool.
#pragma once

#include <string>
#include <string_view>

#include "platform/pool/ObjectPool.h"

namespace app {

// One template's share of a pool: valid while the pool lives.
struct TemplatePool {
    const platform::ObjectPool* pool = nullptr;
    std::string key;

    [[nodiscard]] int CountSpawned() const { return pool != nullptr ? pool->SpawnedCount(key) : 0; }
    [[nodiscard]] int CountDespawned() const { return pool != nullptr ? pool->FreeCount(key) : 0; }
};

class ObjectPoolExtensions {
public:
    // True, with the share, when the pool holds the template; out is emptied otherwise.
    [[nodiscard]] static bool TryFindPoolByTemplate(const platform::ObjectPool& pools,
                                                    std::string_view templateKey, TemplatePool& pool);
    // The same for the share that spawned clone; false for an object the pool did not make.
    [[nodiscard]] static bool TryFindPoolByClone(const platform::ObjectPool& pools,
                                                 const platform::GameObject& clone, TemplatePool& pool);
    [[nodiscard]] static bool IsExistsPoolByTemplate(const platform::ObjectPool& pools,
                                                     std::string_view templateKey);
    // True when the template's share holds at least one parked instance.
    [[nodiscard]] static bool HasDespawnedByTemplate(const platform::ObjectPool& pools,
                                                     std::string_view templateKey);
    // Live instances of the template; 0 without a share.
    [[nodiscard]] static int CountSpawnedByTemplate(const platform::ObjectPool& pools,
                                                    std::string_view templateKey);
    // Parked instances of the clone's template; 0 when the pool did not make clone.
    [[nodiscard]] static int CountDespawnedByClone(const platform::ObjectPool& pools,
                                                   const platform::GameObject& clone);
};

}  // namespace app
