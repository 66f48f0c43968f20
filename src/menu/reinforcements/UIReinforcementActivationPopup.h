// The planes popup of an air drop: planes in the owner's colours fly from the start point to the end
// point over flyDuration, then the popup hides. With one target a plane (at most maxPlanes) starts
// over each target's place on screen; otherwise the popup's fixed planes fly. Planes come from a
// pool and go back to it when the popup has hidden. Template fields: planesContainer,
// staticPlanesContainer, startFlyPoint, endFlyPoint (node paths), planeTemplate (key), maxPlanes,
// scaleDynamicPlanes, flyDuration.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/reinforcements/ReinforcementData.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class ComponentRegistry;
class GameObject;
class ObjectPool;
class Popup;
}  // namespace platform

namespace brevok::Gameplays {
struct ColorPalette;
}

namespace brevok::Menu {

class UIReinforcementActivationPopup final : public platform::Component {
public:
    static constexpr std::string_view POPUP_NAME = "UIReinforcementActivationPopup";
    // Where a map position is on the screen, in the UI's units.
    using WorldToScreen = std::function<glm::vec2(glm::vec2 world)>;

    static void Register(platform::ComponentRegistry& registry);
    UIReinforcementActivationPopup();
    ~UIReinforcementActivationPopup() override;

    void Show(std::span<Gameplays::Reinforcements::ReinforcementData> data,
              const Gameplays::ColorPalette& palette, bool dynamic, const WorldToScreen& worldToScreen);
    [[nodiscard]] int DynamicPlanesCount() const { return static_cast<int>(_createdPlanes.size()); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Wire();
    void OnShowFinished();
    void ReturnPlanes();
    [[nodiscard]] platform::GameObject* Node(const std::string& path) const;
    [[nodiscard]] float FlightRotation() const;

    std::string _planesContainer;
    int _maxPlanes = 3;
    std::string _planeTemplate = "ui/battle/reinforcement_plane";
    bool _scaleDynamicPlanes = false;
    std::string _staticPlanesContainer;
    std::string _startFlyPoint;
    std::string _endFlyPoint;
    float _flyDuration = 1.5f;
    std::vector<platform::Ref<platform::GameObject>> _createdPlanes;
    std::unique_ptr<platform::ObjectPool> _pool;
    platform::Ref<platform::Popup> _uiPopup;
    platform::Tween _flyTween;
    platform::SubscriptionId _showFinished = 0;
    platform::SubscriptionId _hideFinished = 0;
    bool _wired = false;
};

}  // namespace brevok::Menu
