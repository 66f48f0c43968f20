// The game's UI effects: the currency collector on the effects layer, the flights reward cards ask
// for, and pooled one-shot effects (UIBaseFXEntity kinds) spawned on the layer and returned to the
// pool when they report completion. Bound for the whole app; the layer hands itself over when the
// menu's canvas is built.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class ObjectPool;
class RectTransform;
namespace di {
class Container;
}
}  // namespace platform

namespace brevok::Menu {

class UIBaseFXEntity;
class UIFXCurrencyCollector;

class UIFXPlayer final {
public:
    using Completed = std::function<void()>;

    using Inject = platform::di::Inject<UIFXCurrencyCollector&, platform::di::Container&>;
    // Spawned effects are injected through the container.
    UIFXPlayer(UIFXCurrencyCollector& collector, platform::di::Container& container);
    // Spawned effects are not injected.
    explicit UIFXPlayer(UIFXCurrencyCollector& collector);
    ~UIFXPlayer();
    UIFXPlayer(const UIFXPlayer&) = delete;
    UIFXPlayer& operator=(const UIFXPlayer&) = delete;

    [[nodiscard]] UIFXCurrencyCollector& GetUIFXCurrencyCollector() { return _collector; }
    // The spawn parent of pooled effects and the collector's layer; null forgets the pool.
    void SetLayer(platform::GameObject* layer);

    void PlayCurrency(glm::vec2 from, std::string_view currencyId, int amount);
    void PlaySprite(glm::vec2 from, std::string_view sprite, int amount);

    // An effect of the template at the world position and rotation under the layer; its Completed
    // returns it to the pool and then calls completed. With no layer (or a template without an
    // effect) nothing is spawned, completed runs at once and the answer is null.
    UIBaseFXEntity* Spawn(std::string_view fxEntityTemplate, glm::vec2 position, float rotation,
                          Completed completed);
    // The same over the target, at its world position and rotation, with its size delta.
    UIBaseFXEntity* SpawnWithExactPositionAndSize(std::string_view fxEntityTemplate,
                                                  platform::RectTransform& targetRectTransform,
                                                  Completed completed);

private:
    UIFXCurrencyCollector& _collector;
    platform::di::Container* _container = nullptr;
    platform::Ref<platform::GameObject> _spawnParent;
    std::unique_ptr<platform::ObjectPool> _pool;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace brevok::Menu
