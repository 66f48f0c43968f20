/*
 * Lends out reward entry widgets from an object pool that the first Spawn call creates. New
 * entries are built by the UI system with the injected container, and Despawn hands entries back
 * for reuse.
 */
#include "daily/lucky_wheel/ui/UILuckyWheelRewardsSpawner.h"

#include "daily/lucky_wheel/ui/UILuckyWheelItemsWidget.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace brevok::App::LuckyWheel::UI {

UILuckyWheelRewardsSpawner::UILuckyWheelRewardsSpawner(platform::UiSystem& ui,
                                                       platform::di::Container& container)
    : _ui(ui), _container(container) {}

UILuckyWheelRewardsSpawner::~UILuckyWheelRewardsSpawner() = default;

UILuckyWheelRewardItemWidget* UILuckyWheelRewardsSpawner::Spawn(std::string_view templateKey,
                                                                platform::GameObject& parent) {
    // The pool needs a scene, which is first known from a parent, so it can't be made in the
    // constructor.
    if (_pool == nullptr) {
        _pool = std::make_unique<platform::ObjectPool>(
            parent.GetScene(),
            [this](std::string_view key, platform::GameObject* under) -> platform::GameObject* {
                return under != nullptr ? _ui.Instantiate(key, *under, &_container) : nullptr;
            });
    }
    platform::GameObject* entry = _pool->Spawn(templateKey, {0.0f, 0.0f}, &parent);
    if (entry == nullptr) {
        return nullptr;
    }
    auto* widget = entry->GetComponent<UILuckyWheelRewardItemWidget>();
    if (widget == nullptr) {
        // A template without the widget gives the caller null and so nothing to despawn later,
        // which is why the entry goes back here.
        _pool->Despawn(*entry);
    }
    return widget;
}

void UILuckyWheelRewardsSpawner::Despawn(UILuckyWheelRewardItemWidget& entry) {
    if (_pool != nullptr) {
        _pool->Despawn(entry.GetGameObject());
    }
}

}  // namespace brevok::App::LuckyWheel::UI
