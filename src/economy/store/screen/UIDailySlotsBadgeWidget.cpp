/*
 * Binds two canvas groups to template fields and turns each on or off through alpha alone,
 * independently of the other, so the objects stay active and a missing group is skipped.
 */
#include "economy/store/screen/UIDailySlotsBadgeWidget.h"

#include "platform/ui/CanvasGroup.h"

namespace brevok::Store {

void UIDailySlotsBadgeWidget::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIDailySlotsBadgeWidget>("UIDailySlotsBadgeWidget")
        .Field("container", &UIDailySlotsBadgeWidget::_container)
        .Field("lockedOverlay", &UIDailySlotsBadgeWidget::_lockedOverlay);
}

void UIDailySlotsBadgeWidget::UpdateState(bool active) {
    if (platform::CanvasGroup* container = _container.Get()) {
        container->SetAlpha(active ? 1.0f : 0.0f);
    }
}

void UIDailySlotsBadgeWidget::SetLockedState(bool locked) {
    if (platform::CanvasGroup* overlay = _lockedOverlay.Get()) {
        overlay->SetAlpha(locked ? 1.0f : 0.0f);
    }
}

}  // namespace brevok::Store
