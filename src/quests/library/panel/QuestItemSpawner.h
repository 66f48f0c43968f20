// Quest items from a pool: Spawn takes a free instance of the template (or makes one), puts it
// under the parent and, the first time an instance is handed out, injects every component of it
// from the container the spawner was made by; Despawn returns it. Free instances wait in the
// container's scene, so the same instances serve every opening of the quests popup. Main thread.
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

namespace Dravik::Quests {

class UIQuestItem;

class QuestItemSpawner final {
public:
    using Inject = platform::di::Inject<platform::di::Container&>;
    explicit QuestItemSpawner(platform::di::Container& container);
    ~QuestItemSpawner();
    QuestItemSpawner(const QuestItemSpawner&) = delete;
    QuestItemSpawner& operator=(const QuestItemSpawner&) = delete;

    // The item of a new or reused instance under parent; null (logged) when the template cannot be
    // made or has no UIQuestItem on its root.
    UIQuestItem* Spawn(std::string_view questItemTemplate, platform::GameObject& parent);
    // Returns the item to the pool; an item the pool did not hand out is logged and left alone.
    void Despawn(UIQuestItem& item);

private:
    platform::ObjectPool& Pool();

    platform::di::Container& _container;
    std::unique_ptr<platform::ObjectPool> _pool;
};

}  // namespace Dravik::Quests
