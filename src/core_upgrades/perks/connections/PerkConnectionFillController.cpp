/*
 * Scales the active part of each segment whenever the block's progress controller raises a new
 * value, using the length and range that the visual setup has stored in the shared segments
 * beforehand.
 */
#include "core_upgrades/perks/connections/PerkConnectionFillController.h"

#include <algorithm>

#include "core_upgrades/perks/connections/PerkConnectionProgressController.h"
#include "core_upgrades/perks/connections/PerkConnectionSegmentData.h"
#include "platform/ui/RectTransform.h"

namespace brevok::CoreUpgrades::Perks {

void PerkConnectionFillController::Initialize() {
    _changed = _progress.ProgressChanged.Subscribe([this](float progress) { OnProgressChanged(progress); });
}

void PerkConnectionFillController::Dispose() {
    _progress.ProgressChanged.Unsubscribe(_changed);
}

float PerkConnectionFillController::SegmentFill(float progress, float start, float end) {
    // A range without length would divide by zero, so it jumps from empty to full at its end.
    if (end <= start) {
        return progress >= end ? 1.0f : 0.0f;
    }
    // For the range 0.5 to 1, progress 0.75 gives 0.5 and 0.3 clamps to 0.
    return std::clamp((progress - start) / (end - start), 0.0f, 1.0f);
}

void PerkConnectionFillController::OnProgressChanged(float progress) {
    for (PerkConnectionSegmentData& segment : _segments.Items) {
        if (platform::RectTransform* active = segment._activePart.Get()) {
            const float fill =
                SegmentFill(progress, segment._normalizedStartPosition, segment._normalizedEndPosition);
            // The stored full length is scaled, not the current size, so repeated events do not
            // shrink the part.
            active->SetSizeDelta({active->SizeDelta().x, segment._height * fill});
        }
    }
}

}  // namespace brevok::CoreUpgrades::Perks
