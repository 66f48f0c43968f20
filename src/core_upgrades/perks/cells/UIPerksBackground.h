// The tree's background, whose upper edge follows the row of the most advanced type's next step,
// or the row under the closed blocker when that step lies above the gate. It jumps there when the
// screen shows, follows the row while the list scrolls and, after a purchase that moves the
// target row, slides from the previous row to the new one over the background animation's
// duration (game time). The upper edge is the row's position plus "offsetY", never above the
// parent's top. Template fields: "backgroundRectTransform", "offsetY".
#pragma once

#include "app/types/EUpgradeType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class RectTransform;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades::Perks {

class PerkGroupsPositionProvider;
class PerkPositionProvider;
class PerksAnimationConfig;
class PerksController;
class PerksGroupDataProvider;

class UIPerksBackground final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(PerksGroupDataProvider& provider, PerkPositionProvider& positions,
                   PerkGroupsPositionProvider& groupPositions, PerksController& controller,
                   PerksAnimationConfig& animation);

    // The row the upper edge follows for the highest level and the gate.
    [[nodiscard]] static int TargetRow(int highestLevel, int gate);
    [[nodiscard]] int TargetIndex() const { return _targetIndex; }
    [[nodiscard]] bool IsAnimated() const { return _isAnimated; }

    platform::Ref<platform::RectTransform> _backgroundRectTransform;
    float _offsetY = 0.0f;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] int CurrentTargetRow() const;
    [[nodiscard]] double Now() const;
    void PlaceAt(float worldY);
    void OnShown();
    void OnScrolled();
    void OnUpgraded(app::EUpgradeType type);
    void StepAnimation();

    PerksGroupDataProvider* _provider = nullptr;
    PerkPositionProvider* _positions = nullptr;
    PerkGroupsPositionProvider* _groupPositions = nullptr;
    PerksController* _controller = nullptr;
    PerksAnimationConfig* _animation = nullptr;
    platform::Ref<platform::RectTransform> _parentRect;
    float _parentHalfHeight = 0.0f;
    int _targetIndex = 0;
    bool _isAnimated = false;
    bool _routineRunning = false;
    double _animationStart = 0.0;
    double _animationEnd = 0.0;
    float _animationFrom = 0.0f;
    int _previousRow = 0;
    platform::SubscriptionId _shown = 0;
    platform::SubscriptionId _upgraded = 0;
    platform::SubscriptionId _scrolled = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
