/*
 * Passes data and first-place updates for one car to its parts, and hides the car through the
 * canvas group of its car part. The parts decide what an update means for them; this class keeps
 * no state of its own about level or place. Hiding goes past the widgets list and straight to
 * carWidget, so it works on the car's picture without involving the other parts.
 */
#include "pvp/region_rush/ui/cars/UIRegionRushLeaderboardEntity.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"
#include "pvp/region_rush/rivals/RegionRushLeaderboardEntityDataFactory.h"
#include "pvp/region_rush/ui/cars/UIRegionRushLeaderboardEntityWidgets.h"

namespace brevok::RegionRush::UI {

void UIRegionRushLeaderboardEntity::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRegionRushLeaderboardEntity>("UIRegionRushLeaderboardEntity")
        .Field("widgets", &UIRegionRushLeaderboardEntity::_widgets)
        .Field("carWidget", &UIRegionRushLeaderboardEntity::_carWidget);
}

// Empty references in the list are skipped, here and in the other forwarding methods, so a
// template may leave slots unfilled.
void UIRegionRushLeaderboardEntity::UpdateData(const RegionRushLeaderboardEntityData& data) {
    for (auto& widget : _widgets) {
        if (UIBaseRegionRushLeaderboardEntityWidget* part = widget.Get()) {
            part->UpdateData(data);
        }
    }
}

// Each part gets the same duration, which keeps the movement, the level count and the particles in
// step.
void UIRegionRushLeaderboardEntity::UpdateDataAnimated(const RegionRushLeaderboardEntityData& data,
                                                       float duration) {
    for (auto& widget : _widgets) {
        if (UIBaseRegionRushLeaderboardEntityWidget* part = widget.Get()) {
            part->UpdateDataAnimated(data, duration);
        }
    }
}

// Duration and delay are only handed on; the part that shows the mark does the timing.
void UIRegionRushLeaderboardEntity::UpdateFirstPlaceNotifierAnimated(bool isFirst, float duration,
                                                                     float delay) {
    for (auto& widget : _widgets) {
        if (UIBaseRegionRushLeaderboardEntityWidget* part = widget.Get()) {
            part->UpdateFirstPlaceNotifierAnimated(isFirst, duration, delay);
        }
    }
}

void UIRegionRushLeaderboardEntity::UpdateFirstPlaceNotifierInstant(bool isFirst) {
    for (auto& widget : _widgets) {
        if (UIBaseRegionRushLeaderboardEntityWidget* part = widget.Get()) {
            part->UpdateFirstPlaceNotifierInstant(isFirst);
        }
    }
}

// Changes only the alpha: the object stays active and its parts go on updating. Without a car part
// or a canvas group nothing happens.
void UIRegionRushLeaderboardEntity::HideInstant() {
    if (UIRegionRushLeaderboardEntityCarWidget* car = _carWidget.Get()) {
        if (platform::CanvasGroup* group = car->CanvasGroup()) {
            group->SetAlpha(0.0f);
        }
    }
}

// Ends in the same state as HideInstant, alpha 0, but gets there by a fade where one is possible.
void UIRegionRushLeaderboardEntity::HideAnimated(float duration) {
    UIRegionRushLeaderboardEntityCarWidget* car = _carWidget.Get();
    platform::CanvasGroup* group = car != nullptr ? car->CanvasGroup() : nullptr;
    if (group == nullptr) {
        return;
    }
    // A fade needs the UI system's tween manager and a positive duration. If either is missing the
    // alpha is set at once, so the car ends up hidden either way.
    if (platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject()); ui != nullptr && duration > 0.0f) {
        platform::UiTween::Fade(ui->Tweens(), *group, 0.0f, duration);
    } else {
        group->SetAlpha(0.0f);
    }
}

}  // namespace brevok::RegionRush::UI
