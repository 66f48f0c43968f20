// The force bar's segments from an object pool over the bar's scene: Spawn takes one (made from the
// template when none is free) as the last child of the parent; Despawn returns it. Lives as long as
// the bar that owns it. Main thread only.
#pragma once

#include <memory>
#include <string_view>

namespace platform {
class GameObject;
class ObjectPool;
}  // namespace platform

namespace brevok::UIKit {

class UIPlayerUnitsFiller;

class PlayerFillerSpawner final {
public:
    PlayerFillerSpawner();
    ~PlayerFillerSpawner();
    PlayerFillerSpawner(const PlayerFillerSpawner&) = delete;
    PlayerFillerSpawner& operator=(const PlayerFillerSpawner&) = delete;

    // A segment under parent; null (logged) when the template cannot be made.
    UIPlayerUnitsFiller* Spawn(std::string_view fillerTemplate, platform::GameObject& parent);
    void Despawn(UIPlayerUnitsFiller& filler);

private:
    std::unique_ptr<platform::ObjectPool> _pool;
};

}  // namespace brevok::UIKit
