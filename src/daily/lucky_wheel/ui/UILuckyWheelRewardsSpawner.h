// The pool of the wheel's reward entries, one per app: Spawn takes a free entry of the template (or
// makes one) under the parent, Despawn parks it. The pool lives in the scene of the first parent;
// entries destroyed with their popup are forgotten by it. Main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Inject.h"

namespace platform {
class GameObject;
class ObjectPool;
class UiSystem;
namespace di {
class Container;
}
}  // namespace platform

namespace brevok::App::LuckyWheel::UI {

class UILuckyWheelRewardItemWidget;

class UILuckyWheelRewardsSpawner final {
public:
    using Inject = platform::di::Inject<platform::UiSystem&, platform::di::Container&>;
    UILuckyWheelRewardsSpawner(platform::UiSystem& ui, platform::di::Container& container);
    ~UILuckyWheelRewardsSpawner();
    UILuckyWheelRewardsSpawner(const UILuckyWheelRewardsSpawner&) = delete;
    UILuckyWheelRewardsSpawner& operator=(const UILuckyWheelRewardsSpawner&) = delete;

    // An entry of templateKey under parent; null (logged) when none can be made.
    UILuckyWheelRewardItemWidget* Spawn(std::string_view templateKey, platform::GameObject& parent);
    void Despawn(UILuckyWheelRewardItemWidget& entry);

private:
    platform::UiSystem& _ui;
    platform::di::Container& _container;
    std::unique_ptr<platform::ObjectPool> _pool;
};

}  // namespace brevok::App::LuckyWheel::UI
