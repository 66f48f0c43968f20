// A card's status: the lock icon while locked, the progress-and-upgrade panel while unlocked and
// below the last level, and the status widgets redrawn from each snapshot. Fields: "statusWidgets",
// "lockedIconPanelCanvasGroup", "progressUpgradePanel", "rectTransform", "delay", "stepDuration",
// "scaleOutMultiplier", "scaleInMultiplier".
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenFwd.h"
#include "skins/inventory/SkinData.h"

namespace platform {
class CanvasGroup;
class GameObject;
class RectTransform;
class TweenManager;
}  // namespace platform

namespace brevok::Inventory {

class UIBaseInventoryItemWidget;

class UIInventoryItemStatusWidget final : public platform::Component {
public:
    void Construct(platform::TweenManager& tweens) { _tweens = &tweens; }
    // Switches the panels, then gives the snapshot to every status widget.
    void UpdateStatus(const SkinData& data);
    // Adds the pulse: out at delay, in, back to the scale remembered at wake, each stepDuration long.
    void PlayItemAnimation(platform::Sequence& sequence);

    std::vector<platform::Ref<UIBaseInventoryItemWidget>> _statusWidgets;
    platform::Ref<platform::CanvasGroup> _lockedIconPanelCanvasGroup;
    platform::Ref<platform::GameObject> _progressUpgradePanel;
    platform::Ref<platform::RectTransform> _rectTransform;
    float _delay = 0.0f;
    float _stepDuration = 0.1f;
    float _scaleOutMultiplier = 1.1f;
    float _scaleInMultiplier = 0.95f;

protected:
    void Awake() override;

private:
    void SwitchPanels(const SkinData& data);

    platform::TweenManager* _tweens = nullptr;
    glm::vec2 _startScale{1.0f, 1.0f};
};

}  // namespace brevok::Inventory
