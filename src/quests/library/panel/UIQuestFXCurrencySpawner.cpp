/*
 * Plays collect effects and pays out the trophy points they carry. SpawnFor takes an effect from
 * the pool, records the points it still owes and listens to its two events; the handlers find that
 * record again by the effect's address. Landed particles pay one point each and completion pays
 * the rest, so the payments of a completed effect add up to its quest's amount. The quest is held
 * by plain pointer and must live until its effect completes or is cleared.
 */
#include "quests/library/panel/UIQuestFXCurrencySpawner.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/panel/UIQuestFXEntity.h"
#include "quests/library/panel/UIQuestItem.h"

namespace Dravik::Quests {

void UIQuestFXCurrencySpawner::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIQuestFXCurrencySpawner>(registry, "UIQuestFXCurrencySpawner")
        .Field("panelTransform", &UIQuestFXCurrencySpawner::_panelTransform)
        .Field("targetTransform", &UIQuestFXCurrencySpawner::_targetTransform)
        .Field("fxTemplate", &UIQuestFXCurrencySpawner::_questFXEntityTemplate);
}

UIQuestFXCurrencySpawner::UIQuestFXCurrencySpawner() = default;
UIQuestFXCurrencySpawner::~UIQuestFXCurrencySpawner() = default;

void UIQuestFXCurrencySpawner::Construct(platform::di::Container& container) {
    _container = &container;
}

platform::ObjectPool& UIQuestFXCurrencySpawner::Pool() {
    if (_pool == nullptr) {
        // New instances are made through the container, so before Construct has run the factory
        // yields null.
        _pool = std::make_unique<platform::ObjectPool>(
            GetScene(), [this](std::string_view key, platform::GameObject* parent) -> platform::GameObject* {
                return _container != nullptr ? platform::di::InstantiateTemplate(*_container, key, parent)
                                             : nullptr;
            });
    }
    return *_pool;
}

void UIQuestFXCurrencySpawner::SpawnFor(UIQuestItem& item, QuestWrapper& quest) {
    platform::GameObject* parent =
        _panelTransform.Get() != nullptr ? _panelTransform.Get() : &GetGameObject();
    const platform::RectTransform* icon = item.CurrencyIconTransform();
    const glm::vec2 start =
        icon != nullptr ? icon->GetTransform().Position() : item.GetTransform().Position();
    const platform::GameObject* target = _targetTransform.Get();
    // Without a target the end equals the start, so the effect is given no distance to cover.
    const glm::vec2 end = target != nullptr ? target->GetTransform().Position() : start;
    auto* entity = Pool().Spawn<UIQuestFXEntity>(_questFXEntityTemplate, start, parent);
    if (entity == nullptr) {
        platform::Log::Error("UIQuestFXCurrencySpawner", "SpawnFor",
                             "no collect effect from '" + _questFXEntityTemplate + "'");
        return;
    }
    // Recorded before Show, so that an event raised during Show already finds its entry.
    _fxEntities.push_back(
        Running{platform::Ref<UIQuestFXEntity>(entity), &quest, quest.TrophyRewardAmount()});
    entity->ParticleCompleted.Subscribe([this, entity] { OnParticleCompleted(*entity); });
    entity->Completed.Subscribe([this, entity] { OnCompleted(*entity); });
    entity->GetTransform().SetPosition(start);
    entity->Show(end, quest.TrophyRewardAmount());
}

UIQuestFXCurrencySpawner::Running* UIQuestFXCurrencySpawner::Find(const UIQuestFXEntity& entity) {
    for (Running& running : _fxEntities) {
        if (running.entity.Get() == &entity) {
            return &running;
        }
    }
    return nullptr;
}

void UIQuestFXCurrencySpawner::OnParticleCompleted(UIQuestFXEntity& entity) {
    Running* running = Find(entity);
    // Particles beyond the amount pay nothing: with 3 points, a fourth landing stops here.
    if (running == nullptr || running->remaining <= 0) {
        return;
    }
    // Counted down before the event, so the point is already off the books when handlers run, and
    // the entry is not touched after they may have changed the list.
    --running->remaining;
    CurrencyCollected.Invoke(1);
}

void UIQuestFXCurrencySpawner::OnCompleted(UIQuestFXEntity& entity) {
    Running* running = Find(entity);
    if (running == nullptr) {
        return;
    }
    // Copied out because the entry is erased below. For 5 points with 3 particles landed, the rest
    // is 2 and is paid in one event.
    const int rest = running->remaining;
    QuestWrapper* quest = running->quest;
    // Zeroed before paying, so a particle event raised by a handler cannot pay the same points
    // again.
    running->remaining = 0;
    if (rest >= 1) {
        CurrencyCollected.Invoke(rest);
    }
    // The entry is gone and the effect returned before Completed is raised, so a handler sees the
    // count without it and may start another effect.
    std::erase_if(_fxEntities, [&entity](const Running& item) { return item.entity.Get() == &entity; });
    Despawn(entity);
    Completed.Invoke(*quest);
}

void UIQuestFXCurrencySpawner::Despawn(UIQuestFXEntity& entity) {
    // SpawnFor subscribes anew on each use, so handlers left on a pooled effect would pay every
    // particle twice.
    entity.ParticleCompleted.Clear();
    entity.Completed.Clear();
    if (_pool != nullptr) {
        _pool->Despawn(entity.GetGameObject());
    }
}

void UIQuestFXCurrencySpawner::Clear() {
    std::vector<Running> running;
    // Emptying the member list first means that events raised while effects are returned find no
    // entry and pay nothing, and the loop runs over a list that no handler can change.
    running.swap(_fxEntities);
    for (Running& effect : running) {
        if (UIQuestFXEntity* entity = effect.entity.Get()) {
            Despawn(*entity);
        }
    }
}

}  // namespace Dravik::Quests
