/*
 * Moves both parts of each segment to the same y, from the row that the visual setup stored in the
 * segment; before that setup the row is still 0.
 */
#include "core_upgrades/perks/connections/PerkConnectionPositionController.h"

#include "core_upgrades/perks/connections/PerkConnectionPositionProvider.h"
#include "core_upgrades/perks/connections/PerkConnectionSegmentData.h"
#include "platform/ui/RectTransform.h"

namespace brevok::CoreUpgrades::Perks {

void PerkConnectionPositionController::UpdatePosition() {
    for (PerkConnectionSegmentData& segment : _segments.Items) {
        const float y = _positions.GetAnchoredVerticalPosition(segment._index) + segment._bottomOffset;
        for (platform::RectTransform* part : {segment._activePart.Get(), segment._inactivePart.Get()}) {
            // Either part may be missing from the template; the other is still placed.
            if (part != nullptr) {
                part->SetAnchoredPosition({part->AnchoredPosition().x, y});
            }
        }
    }
}

}  // namespace brevok::CoreUpgrades::Perks
