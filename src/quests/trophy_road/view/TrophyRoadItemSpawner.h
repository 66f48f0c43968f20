// Reward markers from one object pool, for every road shown: Spawn takes a parked instance of the
// template (or makes one) under the parent, and injects the container into the components of a new
// instance only (a marker that IsInjected is handed out as it is); Despawn parks it again. The pool
// is made at the first Spawn, in the container's scene, and lives as long as the spawner. Main
// thread only.
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Inject.h"

namespace platform {
class GameObject;
class ObjectPool;
namespace di {
class Container;
}
}  // namespace platform

namespace Dravik::Quests::TrophyRoad {

class UITrophyRoadRewardEntity;

class TrophyRoadItemSpawner final {
public:
    using Inject = platform::di::Inject<platform::di::Container&>;
    explicit TrophyRoadItemSpawner(platform::di::Container& container);
    ~TrophyRoadItemSpawner();
    TrophyRoadItemSpawner(const TrophyRoadItemSpawner&) = delete;
    TrophyRoadItemSpawner& operator=(const TrophyRoadItemSpawner&) = delete;

    // A marker of the template under parent; null (logged) when the template makes none.
    UITrophyRoadRewardEntity* Spawn(std::string_view entityTemplate, platform::GameObject* parent);
    // Parks the marker; false for one this spawner did not hand out.
    bool Despawn(UITrophyRoadRewardEntity& entity);

private:
    platform::ObjectPool& Pool();

    platform::di::Container& _container;
    std::unique_ptr<platform::ObjectPool> _pool;
};

}  // namespace Dravik::Quests::TrophyRoad
