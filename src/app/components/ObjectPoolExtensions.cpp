/*
 * Two finders turn a template key or a clone into a TemplatePool, and the other queries are built
 * on them, so a missing share reads as false or 0. The share stores no counts: it asks the pool
 * each time, so its numbers follow later spawns and despawns.
 */
#include "app/components/ObjectPoolExtensions.h"

namespace app {

bool ObjectPoolExtensions::TryFindPoolByTemplate(const platform::ObjectPool& pools,
                                                 std::string_view templateKey, TemplatePool& pool) {
    if (!pools.HasKey(templateKey)) {
        // Clears what an earlier lookup left, so a caller that reads the share anyway counts 0,
        // not another template's instances.
        pool = TemplatePool{};
        return false;
    }
    // The key is copied, so templateKey's text need not outlive the call; the pool is only pointed
    // to.
    pool = TemplatePool{&pools, std::string(templateKey)};
    return true;
}

bool ObjectPoolExtensions::TryFindPoolByClone(const platform::ObjectPool& pools,
                                              const platform::GameObject& clone, TemplatePool& pool) {
    std::string key;
    if (!pools.TryGetKey(clone, key)) {
        pool = TemplatePool{};
        return false;
    }
    pool = TemplatePool{&pools, std::move(key)};
    return true;
}

bool ObjectPoolExtensions::IsExistsPoolByTemplate(const platform::ObjectPool& pools,
                                                  std::string_view templateKey) {
    TemplatePool pool;
    return TryFindPoolByTemplate(pools, templateKey, pool);
}

bool ObjectPoolExtensions::HasDespawnedByTemplate(const platform::ObjectPool& pools,
                                                  std::string_view templateKey) {
    TemplatePool pool;
    // The finder must run first, as it fills pool. With 3 spawned and none parked the share
    // exists, yet the answer is false.
    return TryFindPoolByTemplate(pools, templateKey, pool) && pool.CountDespawned() > 0;
}

int ObjectPoolExtensions::CountSpawnedByTemplate(const platform::ObjectPool& pools,
                                                 std::string_view templateKey) {
    TemplatePool pool;
    return TryFindPoolByTemplate(pools, templateKey, pool) ? pool.CountSpawned() : 0;
}

int ObjectPoolExtensions::CountDespawnedByClone(const platform::ObjectPool& pools,
                                                const platform::GameObject& clone) {
    TemplatePool pool;
    return TryFindPoolByClone(pools, clone, pool) ? pool.CountDespawned() : 0;
}

}  // namespace app
