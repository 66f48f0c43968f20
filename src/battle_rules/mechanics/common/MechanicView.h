// What the mechanics' views share: the object's own active flag (a view on an inactive object is not
// a carrier and is not drawn), the services views animate with, and the frame's drawing surface.
#pragma once

#include <glm/vec2.hpp>

#include "platform/render/SortingLayers.h"

namespace platform {
class Clock;
class DrawQueue;
class TweenManager;
}  // namespace platform

namespace brevok::Gameplays {
class ISkinsManager;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

// The services a view needs; they outlive every view.
struct MechanicViewContext {
    platform::TweenManager& Tweens;
    // Scaled and real time: delays and routines.
    platform::Clock& Clock;
    // Owners' colours; null in tests that draw nothing.
    ISkinsManager* Skins = nullptr;
};

// One frame's drawing in world space. Layers run back to front: under the buildings (zones, links),
// over them (turrets, shields, numbers), over the fighters (rays).
struct MechanicsCanvas {
    platform::DrawQueue& Draw;
    platform::SortingLayerId UnderBuildings = 0;
    platform::SortingLayerId OverBuildings = 0;
    platform::SortingLayerId OverFighters = 0;
    // The building's pop-in scale (0 to 1) as its view shows it; 1 for stage views.
    float BuildingScale = 1.0f;
};

class MechanicView {
public:
    virtual ~MechanicView() = default;

    // The view's own object is active: only active views carry a mechanic and are drawn.
    [[nodiscard]] bool IsActive() const { return _isActive; }
    void SetActive(bool isActive) {
        if (_isActive == isActive) {
            return;
        }
        _isActive = isActive;
        if (isActive) {
            OnEnabled();
        } else {
            OnDisabled();
        }
    }

    virtual void Draw(const MechanicsCanvas& canvas) const = 0;

protected:
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}

private:
    bool _isActive = true;
};

}  // namespace brevok::Gameplays::BattleMechanics
