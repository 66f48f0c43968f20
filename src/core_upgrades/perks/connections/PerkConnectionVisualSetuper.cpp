/*
 * Fills in the computed values of the shared segments, then sizes and turns their parts to match.
 * It measures a row through the position provider, whose own Setup has to run first so that the
 * reference rect is current. The active part gets its full length here and is cut down when the
 * next progress is raised.
 */
#include "core_upgrades/perks/connections/PerkConnectionVisualSetuper.h"

#include <cmath>
#include <numbers>

#include "core_upgrades/perks/connections/PerkConnectionConfig.h"
#include "core_upgrades/perks/connections/PerkConnectionPositionProvider.h"
#include "core_upgrades/perks/connections/PerkConnectionSegmentData.h"
#include "platform/ui/RectTransform.h"

namespace brevok::CoreUpgrades::Perks {
namespace {

void SetHeight(platform::RectTransform* part, float height) {
    if (part != nullptr) {
        part->SetSizeDelta({part->SizeDelta().x, height});
    }
}

void SetRotation(platform::RectTransform* part, float degrees) {
    if (part != nullptr) {
        part->GetTransform().SetLocalRotation(degrees);
    }
}

}  // namespace

void PerkConnectionVisualSetuper::Setup(int firstIndexInBlock) {
    for (PerkConnectionSegmentData& segment : _segments.Items) {
        segment._index = firstIndexInBlock + segment._localIndex;
    }
    // The difference cancels the offsets common to both rows and leaves their spacing, which then
    // stands for every row; without a reference rect it is 0.
    const float oneRow =
        std::fabs(_positions.GetAnchoredVerticalPosition(1) - _positions.GetAnchoredVerticalPosition(0));
    const float blockHeight = _config._blockHeight;
    for (PerkConnectionSegmentData& segment : _segments.Items) {
        // Offsets of 10 and 20 at block height 100 cut 0.3, so two rows of 100 give a length of
        // 140.
        const float cut = blockHeight != 0.0f
                              ? segment._bottomOffset / blockHeight + segment._topOffset / blockHeight
                              : 0.0f;
        float length = oneRow * segment._heightInBlocks * (1.0f - cut);
        if (segment._calculateHeightFromAngle) {
            // At 60 degrees the cosine is 0.5, so a rise of 70 needs a piece of 140.
            length = std::fabs(length / std::cos(segment._angle * std::numbers::pi_v<float> / 180.0f));
        }
        segment._height = length;
        SetHeight(segment._activePart.Get(), length);
        SetHeight(segment._inactivePart.Get(), length);
    }
    for (PerkConnectionSegmentData& segment : _segments.Items) {
        SetRotation(segment._activePart.Get(), segment._angle);
        SetRotation(segment._inactivePart.Get(), segment._angle);
    }
    float total = 0.0f;
    for (const PerkConnectionSegmentData& segment : _segments.Items) {
        total += segment._heightInBlocks;
    }
    for (PerkConnectionSegmentData& segment : _segments.Items) {
        // Two pieces of three rows starting at 0 and 3 fill over 0 to 0.5 and 0.5 to 1. This
        // matches the progress row for row when the heights add up to the interval the progress
        // controller divides by.
        segment._normalizedStartPosition =
            total > 0.0f ? static_cast<float>(segment._localIndex) / total : 0.0f;
        segment._normalizedEndPosition =
            total > 0.0f ? (static_cast<float>(segment._localIndex) + segment._heightInBlocks) / total : 1.0f;
    }
}

}  // namespace brevok::CoreUpgrades::Perks
