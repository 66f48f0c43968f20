// The crown over a capital building: it takes the building owner's colours through a style
// container registered with the building's skin setter, and moves up out of the way of a shield
// (which wins) or of iron defence. Made, attached and shown by the capital objective; drawn with its
// building. Main thread only.
#pragma once

#include <glm/vec2.hpp>

#include "battle/views/BuildingStyleContainer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform {
class TweenManager;
}

namespace brevok::Gameplays {

class Building;
class BuildingView;
class BuildingViewsRegistry;

class CapitalCrownView final {
public:
    // Without the views registry no building has a drawn view.
    explicit CapitalCrownView(platform::TweenManager& tweens, glm::vec2 defaultLocalPosition = {0.0f, 0.95f},
                              const BuildingViewsRegistry* buildingViews = nullptr);
    ~CapitalCrownView();
    CapitalCrownView(const CapitalCrownView&) = delete;
    CapitalCrownView& operator=(const CapitalCrownView&) = delete;

    // Nothing when already on that building; a building without a drawn view only remembers it.
    void Attach(Building& building);
    void Detach();
    void SetVisible(bool isVisible) { _isVisible = isVisible; }
    void SetScale(float lossyScale) { _scale = lossyScale; }
    void SetShieldState(bool isShieldActive, bool isImmediate);
    void SetIronDefenceState(bool isIronDefenceActive, bool isImmediate);

    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] float Scale() const { return _scale; }
    [[nodiscard]] glm::vec2 LocalPosition() const { return _localPosition; }
    [[nodiscard]] Building* AttachedBuilding() const { return _building; }
    [[nodiscard]] const BuildingStyleContainer& StyleContainer() const { return _styleContainer; }

    glm::vec2 ShieldLocalOffset{0.0f, 0.5f};
    glm::vec2 IronDefenceLocalOffset{0.0f, 0.3f};
    float MoveDuration = 0.2f;
    platform::Ease MoveEase = platform::Ease::OutCubic;

private:
    [[nodiscard]] glm::vec2 TargetPosition() const;
    void Move(bool immediate);
    [[nodiscard]] BuildingView* ViewOf(Building& building) const;

    platform::TweenManager& _tweens;
    const BuildingViewsRegistry* _buildingViews = nullptr;
    BuildingStyleContainer _styleContainer;
    Building* _building = nullptr;
    platform::Tween _moveTween;
    glm::vec2 _defaultLocalPosition;
    glm::vec2 _localPosition;
    float _scale = 1.0f;
    bool _isShieldActive = false;
    bool _isIronDefenceActive = false;
    bool _isVisible = false;
};

}  // namespace brevok::Gameplays
