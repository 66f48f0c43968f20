/*
 * Prepares a group of planes, opens the popup and, once it is fully shown, slides the planes'
 * container in a straight line to the end point. Show fills either the pooled planes or the fixed
 * ones, then the popup's ShowFinished event starts the flight. The flight's end hides the popup,
 * and HideFinished sends the pooled planes back. Subscriptions must exist before the popup opens,
 * so Show wires them itself when Awake hasn't run yet.
 */
#include "menu/reinforcements/UIReinforcementActivationPopup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/collections/ListHelper.h"
#include "battle/buildings/Building.h"
#include "battle/stats/ColorPalette.h"
#include "menu/ui_kit/UIAirplane.h"
#include "platform/core/Random.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::Menu {

void UIReinforcementActivationPopup::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIReinforcementActivationPopup>("UIReinforcementActivationPopup")
        .Field("planesContainer", &UIReinforcementActivationPopup::_planesContainer)
        .Field("maxPlanes", &UIReinforcementActivationPopup::_maxPlanes)
        .Field("planeTemplate", &UIReinforcementActivationPopup::_planeTemplate)
        .Field("scaleDynamicPlanes", &UIReinforcementActivationPopup::_scaleDynamicPlanes)
        .Field("staticPlanesContainer", &UIReinforcementActivationPopup::_staticPlanesContainer)
        .Field("startFlyPoint", &UIReinforcementActivationPopup::_startFlyPoint)
        .Field("endFlyPoint", &UIReinforcementActivationPopup::_endFlyPoint)
        .Field("flyDuration", &UIReinforcementActivationPopup::_flyDuration);
}

// The constructor and destructor are defined here because the pool is a unique_ptr to a type the
// header just forward declares; destroying it needs the full type.
UIReinforcementActivationPopup::UIReinforcementActivationPopup() = default;
UIReinforcementActivationPopup::~UIReinforcementActivationPopup() = default;

// An empty path means the template leaves that node out, and callers treat null as that case.
platform::GameObject* UIReinforcementActivationPopup::Node(const std::string& path) const {
    return path.empty() ? nullptr : GetGameObject().Find(path);
}

void UIReinforcementActivationPopup::Awake() {
    Wire();
}

// A spawned popup stays inactive until its first show, so Show wires it too.
void UIReinforcementActivationPopup::Wire() {
    if (_wired) {
        return;
    }
    // Set before subscribing, so the later call from Awake or Show can't add the handlers twice.
    _wired = true;
    if (auto* popup = GetGameObject().GetComponent<platform::Popup>()) {
        _uiPopup = platform::Ref<platform::Popup>(*popup);
        _showFinished = popup->ShowFinished.Subscribe([this] { OnShowFinished(); });
        _hideFinished = popup->HideFinished.Subscribe([this] { ReturnPlanes(); });
    }
}

// Being disabled midway would skip HideFinished, so the planes are returned and the flight is
// ended here as well. Returning twice does no harm, as the list is empty the second time.
void UIReinforcementActivationPopup::OnDisable() {
    ReturnPlanes();
    _flyTween.Kill();
}

// The handlers and the tween's completion capture this, so they must be gone before the component
// is.
void UIReinforcementActivationPopup::OnDestroy() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->ShowFinished.Unsubscribe(_showFinished);
        popup->HideFinished.Unsubscribe(_hideFinished);
    }
    _flyTween.Kill();
}

// Gives the heading from the start point to the end point in degrees, measured counter-clockwise
// from the x axis. Centres at (0, 0) and (100, 100) give 45, and (0, 0) to (0, 200) gives 90. A
// missing point gives 0.
float UIReinforcementActivationPopup::FlightRotation() const {
    platform::GameObject* start = Node(_startFlyPoint);
    platform::GameObject* end = Node(_endFlyPoint);
    if (start == nullptr || end == nullptr) {
        return 0.0f;
    }
    const glm::vec2 from = platform::RectTransform::Of(*start).WorldRect().Center();
    const glm::vec2 to = platform::RectTransform::Of(*end).WorldRect().Center();
    const glm::vec2 direction = to - from;
    // Points that practically coincide have no heading, so the planes stay unrotated.
    if (std::hypot(direction.x, direction.y) < 0.00001f) {
        return 0.0f;
    }
    return std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float>;
}

void UIReinforcementActivationPopup::ReturnPlanes() {
    for (platform::Ref<platform::GameObject>& plane : _createdPlanes) {
        // A reference can be empty by now, and such a plane is skipped; the list is cleared either
        // way.
        if (platform::GameObject* object = plane.Get(); object != nullptr && _pool != nullptr) {
            _pool->Despawn(*object);
        }
    }
    _createdPlanes.clear();
}

void UIReinforcementActivationPopup::Show(std::span<Gameplays::Reinforcements::ReinforcementData> data,
                                          const Gameplays::ColorPalette& palette, bool dynamic,
                                          const WorldToScreen& worldToScreen) {
    Wire();
    // Planes from an earlier showing go back first, or they would stay in the container beside the
    // new ones.
    ReturnPlanes();
    platform::GameObject* planes = Node(_planesContainer);
    platform::GameObject* staticPlanes = Node(_staticPlanesContainer);
    platform::GameObject* start = Node(_startFlyPoint);
    const float rotation = FlightRotation();
    const platform::Color mainColor = palette.Area.Color;
    const platform::Color addColor = palette.Base.Color;
    if (dynamic && planes != nullptr) {
        if (staticPlanes != nullptr) {
            staticPlanes->SetActive(false);
        }
        // The planes are spawned while the container stands at its local origin. Moving it
        // afterwards shifts them as one group, so they keep their spacing and are back at their
        // spawn places whenever the container passes (0, 0).
        planes->GetTransform().SetLocalPosition({0.0f, 0.0f});
        // Shuffles the caller's span in place, so its order has changed after this call. The loop
        // takes the front of it, which makes the choice random when there are more targets than
        // planes: with 5 targets and a limit of 3, three random ones get a plane.
        app::ListHelper::ShuffleWithoutAllocation(data, platform::Random::ForThisThread());
        // The pool is made at the first dynamic showing and kept, so later showings can reuse its
        // planes.
        if (_pool == nullptr) {
            platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
            _pool = std::make_unique<platform::ObjectPool>(
                GetGameObject().GetScene(),
                [ui](std::string_view key, platform::GameObject* under) -> platform::GameObject* {
                    return ui != nullptr && under != nullptr ? ui->Instantiate(key, *under) : nullptr;
                });
        }
        // A negative limit is raised to 0 before the cast, since -1 as a size_t would be huge and
        // let the whole span through.
        const std::size_t count = std::min(data.size(), static_cast<std::size_t>(std::max(0, _maxPlanes)));
        for (std::size_t i = 0; i < count; ++i) {
            Gameplays::Building* target = data[i].Target;
            // An entry without a target still gets a plane, placed at (0, 0).
            const glm::vec2 screen =
                target != nullptr && worldToScreen ? worldToScreen(target->Position2D()) : glm::vec2(0.0f);
            auto* plane = _pool->Spawn<UIKit::UIAirplane>(_planeTemplate, screen, planes);
            if (plane == nullptr) {
                continue;
            }
            platform::Transform& transform = plane->GetTransform();
            transform.SetLocalRotation(rotation);
            // The target's overall scale is used on both axes, so a plane over a building scaled
            // to 0.5 is drawn at half size.
            if (_scaleDynamicPlanes && target != nullptr) {
                transform.SetLocalScale({target->LossyScale(), target->LossyScale()});
            }
            plane->SetColor(mainColor, addColor);
            _createdPlanes.emplace_back(plane->GetGameObject());
        }
        if (start != nullptr) {
            planes->GetTransform().SetLocalPosition(start->GetTransform().LocalPosition());
        }
    } else if (staticPlanes != nullptr) {
        staticPlanes->SetActive(true);
        for (auto* plane : staticPlanes->GetComponentsInChildren<UIKit::UIAirplane>(true)) {
            plane->SetColor(mainColor, addColor);
        }
        staticPlanes->GetTransform().SetLocalRotation(rotation);
        if (planes != nullptr && start != nullptr) {
            planes->GetTransform().SetLocalPosition(start->GetTransform().LocalPosition());
        }
    }
    // The popup opens last, after the planes are coloured and placed, so they don't appear in an
    // old state.
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
}

void UIReinforcementActivationPopup::OnShowFinished() {
    Dravik::Audio::AudioWrapper::PlaySoundAndForget("ask_for_help_received");
    _flyTween.Kill();
    platform::GameObject* planes = Node(_planesContainer);
    platform::GameObject* start = Node(_startFlyPoint);
    platform::GameObject* end = Node(_endFlyPoint);
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    // Without both points, the container and a tween manager there is no flight, and so no
    // completion to close the popup. It is hidden at once instead of staying open.
    if (planes == nullptr || start == nullptr || end == nullptr || ui == nullptr) {
        if (platform::Popup* popup = _uiPopup.Get()) {
            popup->Hide();
        }
        return;
    }
    platform::Transform& transform = planes->GetTransform();
    // The flight runs in local positions from the start point. Going from (-800, 0) to (800, 0) in
    // 1.5 s, the container is at (0, 0) after 0.75 s.
    transform.SetLocalPosition(start->GetTransform().LocalPosition());
    const glm::vec2 to = end->GetTransform().LocalPosition();
    _flyTween =
        ui->Tweens()
            .To([&transform] { return transform.LocalPosition(); },
                [&transform](glm::vec2 position) { transform.SetLocalPosition(position); }, to, _flyDuration)
            .SetEase(platform::Ease::Linear)
            .SetTarget(this)
            .OnComplete([this] {
                // Hiding leads on to HideFinished, which returns the planes after they are out of
                // view.
                if (platform::Popup* popup = _uiPopup.Get()) {
                    popup->Hide();
                }
            });
}

}  // namespace brevok::Menu
