/*
 * Hands out pooled reward markers and runs injection on those that have not had it yet. Spawn
 * reaches the pool through Pool, which builds it on first use from the container's object context,
 * while Despawn looks at the pool directly and so never creates one.
 */
#include "quests/trophy_road/view/TrophyRoadItemSpawner.h"

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/pool/ObjectPool.h"
#include "quests/trophy_road/view/UITrophyRoadRewardEntity.h"

namespace Dravik::Quests::TrophyRoad {

// Only the container is stored. The object context is required at the first Spawn, not at
// construction.
TrophyRoadItemSpawner::TrophyRoadItemSpawner(platform::di::Container& container) : _container(container) {}

// Defined here because the header only forward-declares ObjectPool, and unique_ptr needs the
// complete type to delete it.
TrophyRoadItemSpawner::~TrophyRoadItemSpawner() = default;

platform::ObjectPool& TrophyRoadItemSpawner::Pool() {
    if (_pool == nullptr) {
        platform::di::ObjectContext& context =
            platform::di::RequireObjectContext(_container, "the trophy road's markers");
        // Templates are instantiated bare: the injection runs once per instance, in Spawn.
        _pool = std::make_unique<platform::ObjectPool>(*context.scene, *context.assets);
    }
    return *_pool;
}

UITrophyRoadRewardEntity* TrophyRoadItemSpawner::Spawn(std::string_view entityTemplate,
                                                       platform::GameObject* parent) {
    auto* entity = Pool().Spawn<UITrophyRoadRewardEntity>(entityTemplate, {0.0f, 0.0f}, parent);
    if (entity == nullptr) {
        platform::Log::Error("TrophyRoadItemSpawner", "Spawn",
                             "the template '" + std::string(entityTemplate) + "' makes no reward marker");
        return nullptr;
    }
    // The flag is read from the marker itself, so one that comes back from the pool already
    // injected skips this step.
    if (!entity->IsInjected()) {
        const platform::di::ObjectContext& context =
            platform::di::RequireObjectContext(_container, "the trophy road's markers");
        if (context.injectors != nullptr) {
            context.injectors->InjectTree(entity->GetGameObject(), _container);
        }
    }
    return entity;
}

bool TrophyRoadItemSpawner::Despawn(UITrophyRoadRewardEntity& entity) {
    // Before the first Spawn there is no pool, and the answer is false.
    return _pool != nullptr && _pool->Despawn(entity.GetGameObject());
}

}  // namespace Dravik::Quests::TrophyRoad
