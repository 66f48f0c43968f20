/*
 * Turns each snapshot into two panel switches and a pass over the status widgets, and separately
 * adds a three-step scale pulse to a sequence the caller supplies. The pulse needs both the rect
 * and the tween manager from Construct, and adds nothing without them.
 */
#include "skins/inventory/ui/UIInventoryItemStatusWidget.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "skins/inventory/ui/UIBaseInventoryItemWidget.h"

namespace brevok::Inventory {

void UIInventoryItemStatusWidget::Awake() {
    if (_rectTransform.Get() != nullptr) {
        // Captured once, so repeated pulses start from the same base and do not compound.
        _startScale = _rectTransform->GetTransform().LocalScale();
    }
}

void UIInventoryItemStatusWidget::UpdateStatus(const SkinData& data) {
    SwitchPanels(data);
    for (const auto& widget : _statusWidgets) {
        if (widget.Get() != nullptr) {
            widget->SetSkinData(data);
        }
    }
}

void UIInventoryItemStatusWidget::SwitchPanels(const SkinData& data) {
    UIBaseInventoryItemWidget::SetShown(_lockedIconPanelCanvasGroup.Get(), !data.IsUnlocked);
    // The two panels are never on together, and an unlocked skin at its maximum level shows
    // neither.
    if (_progressUpgradePanel.Get() != nullptr) {
        _progressUpgradePanel->SetActive(data.IsUnlocked && !data.IsMaxLevelReached);
    }
}

void UIInventoryItemStatusWidget::PlayItemAnimation(platform::Sequence& sequence) {
    platform::RectTransform* rect = _rectTransform.Get();
    if (rect == nullptr || _tweens == nullptr) {
        return;
    }
    // With the default fields on an empty sequence, the scale reaches 1.1 times the start at 0.1
    // s, 0.95 times at 0.2 s and the start again at 0.3 s.
    sequence.Insert(_delay, platform::UiTween::Scale(*_tweens, rect->GetTransform(),
                                                     _startScale * _scaleOutMultiplier, _stepDuration));
    sequence.Append(platform::UiTween::Scale(*_tweens, rect->GetTransform(), _startScale * _scaleInMultiplier,
                                             _stepDuration));
    sequence.Append(platform::UiTween::Scale(*_tweens, rect->GetTransform(), _startScale, _stepDuration));
}

}  // namespace brevok::Inventory
