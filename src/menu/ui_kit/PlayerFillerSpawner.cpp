/*
 * Hands out bar segments from a pool that is created on demand and shared by later calls. Spawn
 * builds it from the first parent's scene and UI system; Despawn gives a segment's node back to
 * it.
 */
#include "menu/ui_kit/PlayerFillerSpawner.h"

#include "menu/ui_kit/UIPlayerUnitsFiller.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace brevok::UIKit {

// Defined here, where ObjectPool is a complete type, because the header only forward-declares what
// the unique_ptr must delete.
PlayerFillerSpawner::PlayerFillerSpawner() = default;
PlayerFillerSpawner::~PlayerFillerSpawner() = default;

UIPlayerUnitsFiller* PlayerFillerSpawner::Spawn(std::string_view fillerTemplate,
                                                platform::GameObject& parent) {
    // Without a UI system the pool stays unset, so a later call tries again.
    if (_pool == nullptr) {
        platform::UiSystem* ui = platform::UiSystem::Of(parent);
        if (ui == nullptr) {
            return nullptr;
        }
        _pool = std::make_unique<platform::ObjectPool>(
            parent.GetScene(),
            [ui](std::string_view key, platform::GameObject* under) -> platform::GameObject* {
                return under != nullptr ? ui->Instantiate(key, *under) : nullptr;
            });
    }
    return _pool->Spawn<UIPlayerUnitsFiller>(fillerTemplate, {0.0f, 0.0f}, &parent);
}

// Does nothing before a Spawn has created the pool.
void PlayerFillerSpawner::Despawn(UIPlayerUnitsFiller& filler) {
    if (_pool != nullptr) {
        _pool->Despawn(filler.GetGameObject());
    }
}

}  // namespace brevok::UIKit
