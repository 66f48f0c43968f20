// Owns the bubble on screen and its animation. Bubbles (UITooltipWidget) and their rows come from
// templates and are kept for reuse. A show first completes the running sequence (which hides the
// old bubble), places the new bubble on its target, holds it the margin away from the left and
// right screen edges (the arrow keeps pointing at the target) and plays: at showDelay slide the
// body to the target position and fade in over stepDuration; at hideDelay fade out; at
// 2 * stepDuration + hideDelay deactivate and hide. Lives on the tooltip layer's node; bubbles go
// under it.
#pragma once

#include <memory>
#include <vector>

#include "menu/ui_kit/TooltipSystem.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class UiSystem;
}

namespace Dravik::Tooltips {

class UITooltipWidget;

class UITooltipView final : public platform::Component, public ITooltipView {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(TooltipsConfig& config, TooltipSystem& tooltipSystem, platform::UiSystem& ui);

    void ShowTooltip(const TooltipParams& params, const std::vector<TooltipData>& datas) override;
    void HideTooltip() override;
    [[nodiscard]] bool IsShowingTooltip() const override { return _currentTooltip.Get() != nullptr; }
    [[nodiscard]] UITooltipWidget* CurrentTooltip() const { return _currentTooltip.Get(); }

    // How far a bubble spanning [left, right] moves right (positive) or left to keep margin from
    // both screen edges; the left edge wins when both are crossed.
    [[nodiscard]] static float ClampShift(float left, float right, float margin, float screenWidth);

protected:
    void OnDestroy() override;

private:
    UITooltipWidget* TakeWidget();

    TooltipsConfig* _config = nullptr;
    TooltipSystem* _tooltipSystem = nullptr;
    platform::UiSystem* _ui = nullptr;
    platform::Ref<UITooltipWidget> _currentTooltip;
    std::vector<platform::Ref<UITooltipWidget>> _pool;
    bool _killing = false;
};

}  // namespace Dravik::Tooltips
