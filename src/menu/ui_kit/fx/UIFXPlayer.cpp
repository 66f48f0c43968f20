/*
 * Plays currency flights through the collector and other effects through a pool of its own.
 * SetLayer comes first: Spawn takes its parent from it and builds the pool on the first call that
 * has one. A spawned effect then carries a closure that puts it back in the pool and tells the
 * caller, and that closure may outlive the player.
 */
#include "menu/ui_kit/fx/UIFXPlayer.h"

#include <string>

#include "menu/ui_kit/fx/UIBaseFXEntity.h"
#include "menu/ui_kit/fx/UIFXCurrencyCollector.h"
#include "platform/di/ObjectContext.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace brevok::Menu {

UIFXPlayer::UIFXPlayer(UIFXCurrencyCollector& collector, platform::di::Container& container)
    : _collector(collector), _container(&container) {}

UIFXPlayer::UIFXPlayer(UIFXCurrencyCollector& collector) : _collector(collector) {}

// Completion closures share this flag, so one that fires after the player is gone reads false and
// never touches the player's members.
UIFXPlayer::~UIFXPlayer() {
    *_alive = false;
}

void UIFXPlayer::SetLayer(platform::GameObject* layer) {
    _collector.SetLayer(layer);
    // The pool is built from its layer's scene and UI system, so another layer needs a new pool.
    // Passing the same layer again keeps it.
    if (layer != _spawnParent.Get()) {
        _pool.reset();
    }
    _spawnParent = platform::Ref<platform::GameObject>(layer);
}

void UIFXPlayer::PlayCurrency(glm::vec2 from, std::string_view currencyId, int amount) {
    _collector.Play(from, currencyId, amount);
}

void UIFXPlayer::PlaySprite(glm::vec2 from, std::string_view sprite, int amount) {
    _collector.PlayBurst(from, amount, std::string(sprite));
}

UIBaseFXEntity* UIFXPlayer::Spawn(std::string_view fxEntityTemplate, glm::vec2 position, float rotation,
                                  Completed completed) {
    platform::GameObject* parent = _spawnParent.Get();
    if (parent != nullptr && _pool == nullptr) {
        // Copied to a local so that the pool's factory captures the container pointer itself and
        // not the player.
        platform::di::Container* container = _container;
        platform::UiSystem* ui = platform::UiSystem::Of(*parent);
        _pool = std::make_unique<platform::ObjectPool>(
            parent->GetScene(),
            [container, ui](std::string_view key, platform::GameObject* under) -> platform::GameObject* {
                if (container != nullptr) {
                    return platform::di::InstantiateTemplate(*container, key, under);
                }
                return ui != nullptr && under != nullptr ? ui->Instantiate(key, *under) : nullptr;
            });
    }
    UIBaseFXEntity* entity =
        _pool != nullptr ? _pool->Spawn<UIBaseFXEntity>(fxEntityTemplate, position, parent) : nullptr;
    // With nothing spawned no effect will ever report, so completed runs here; a caller waiting
    // for it would otherwise hang.
    if (entity == nullptr) {
        if (completed) {
            completed();
        }
        return nullptr;
    }
    entity->GetGameObject().GetTransform().SetRotation(rotation);
    platform::Ref<platform::GameObject> object(entity->GetGameObject());
    // The flag is tested first because _pool is reached through this. IsSpawned keeps an instance
    // that was already returned, or that belongs to a dropped pool, from being despawned here. The
    // instance goes back before completed runs, so completed may spawn again.
    entity->Setup([this, alive = _alive, object, completed = std::move(completed)] {
        platform::GameObject* instance = object.Get();
        if (*alive && _pool != nullptr && instance != nullptr && _pool->IsSpawned(*instance)) {
            _pool->Despawn(*instance);
        }
        if (completed) {
            completed();
        }
    });
    return entity;
}

UIBaseFXEntity* UIFXPlayer::SpawnWithExactPositionAndSize(std::string_view fxEntityTemplate,
                                                          platform::RectTransform& targetRectTransform,
                                                          Completed completed) {
    platform::Transform& target = targetRectTransform.GetGameObject().GetTransform();
    // On failure Spawn has already run completed, so the null result must not lead to a second
    // call.
    UIBaseFXEntity* entity =
        Spawn(fxEntityTemplate, target.Position(), target.Rotation(), std::move(completed));
    if (entity != nullptr) {
        entity->SetSize(targetRectTransform);
    }
    return entity;
}

}  // namespace brevok::Menu
