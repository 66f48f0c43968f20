// The collect effects of one quest panel: each flies the collected quest's trophy points from the
// item's currency icon to the trophy bar, one particle per point. Each landing particle raises
// CurrencyCollected (1) while points remain; when the effect ends, whatever it still carries comes
// at once, the effect returns to its pool and Completed (quest) follows. Clear drops every running
// effect without paying what it carried. Template fields: "panelTransform" (parent of the effects),
// "targetTransform" (where they fly), "fxTemplate" (the effect's template key).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
class ObjectPool;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace Dravik::Quests {

class QuestWrapper;
class UIQuestFXEntity;
class UIQuestItem;

class UIQuestFXCurrencySpawner final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    UIQuestFXCurrencySpawner();
    ~UIQuestFXCurrencySpawner() override;
    void Construct(platform::di::Container& container);

    // Starts an effect from the item for the quest's trophy amount; nothing (logged) when no
    // effect can be made.
    void SpawnFor(UIQuestItem& item, QuestWrapper& quest);
    // Returns every running effect to the pool; nothing is paid for them.
    void Clear();

    [[nodiscard]] int RunningEffects() const { return static_cast<int>(_fxEntities.size()); }

    platform::Event<QuestWrapper&> Completed;
    platform::Event<int> CurrencyCollected;

private:
    struct Running {
        platform::Ref<UIQuestFXEntity> entity;
        QuestWrapper* quest = nullptr;
        int remaining = 0;
    };

    platform::ObjectPool& Pool();
    void OnParticleCompleted(UIQuestFXEntity& entity);
    void OnCompleted(UIQuestFXEntity& entity);
    Running* Find(const UIQuestFXEntity& entity);
    void Despawn(UIQuestFXEntity& entity);

    platform::Ref<platform::GameObject> _panelTransform;
    platform::Ref<platform::GameObject> _targetTransform;
    std::string _questFXEntityTemplate = "ui/quests/collect_fx";
    platform::di::Container* _container = nullptr;
    std::unique_ptr<platform::ObjectPool> _pool;
    std::vector<Running> _fxEntities;
};

}  // namespace Dravik::Quests
