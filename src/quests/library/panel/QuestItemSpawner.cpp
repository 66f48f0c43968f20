/*
 * Hands out quest items made from templates and takes them back through one pool, created on the
 * first spawn. Spawn checks the instance for its item component and injects it if that has not
 * happened yet; Despawn uses the same pool and never creates one.
 */
#include "quests/library/panel/QuestItemSpawner.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "quests/library/panel/UIQuestItem.h"

namespace Dravik::Quests {

QuestItemSpawner::QuestItemSpawner(platform::di::Container& container) : _container(container) {}

// Defined here because the header only forward-declares ObjectPool, and destroying the unique_ptr
// needs the complete type.
QuestItemSpawner::~QuestItemSpawner() = default;

platform::ObjectPool& QuestItemSpawner::Pool() {
    if (_pool == nullptr) {
        platform::di::ObjectContext& context =
            platform::di::RequireObjectContext(_container, "QuestItemSpawner");
        _pool = std::make_unique<platform::ObjectPool>(*context.scene, *context.assets);
    }
    return *_pool;
}

UIQuestItem* QuestItemSpawner::Spawn(std::string_view questItemTemplate, platform::GameObject& parent) {
    platform::GameObject* instance = Pool().Spawn(questItemTemplate, {0.0f, 0.0f}, &parent);
    if (instance == nullptr) {
        return nullptr;
    }
    auto* item = instance->GetComponent<UIQuestItem>();
    if (item == nullptr) {
        platform::Log::Error(
            "QuestItemSpawner", "Spawn",
            "template '" + std::string(questItemTemplate) + "' has no UIQuestItem on its root");
        // The instance goes back first: the caller gets null and so has no item to despawn it by.
        Pool().Despawn(*instance);
        return nullptr;
    }
    if (!item->IsInjected()) {
        const platform::di::ObjectContext* context = _container.GetObjectContext();
        if (context != nullptr && context->injectors != nullptr) {
            context->injectors->InjectTree(*instance, _container);
        }
    }
    return item;
}

void QuestItemSpawner::Despawn(UIQuestItem& item) {
    // With no pool yet, nothing was spawned here, so the item is reported as foreign.
    if (_pool == nullptr || !_pool->Despawn(item.GetGameObject())) {
        platform::Log::Warning("QuestItemSpawner", "Despawn", "the item was not spawned by this spawner");
    }
}

}  // namespace Dravik::Quests
