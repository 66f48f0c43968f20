// A stats widget of the skin info popup: filled once with the popup's snapshot, then redrawn with
// each new snapshot (with the redraw's sequence and animation when one plays).
#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/TweenFwd.h"
#include "skins/inventory/SkinData.h"
#include "skins/inventory/ui/ItemAnimationType.h"

namespace brevok::Inventory {

class BaseSkinPreviewAndInfoWidget : public platform::Component {
public:
    virtual void SetSkinData(const SkinData& data) = 0;
    // sequence is null when the redraw does not animate.
    virtual void UpdateSkinData(const SkinData& data, platform::Sequence* sequence,
                                ItemAnimationType type) = 0;
};

}  // namespace brevok::Inventory
