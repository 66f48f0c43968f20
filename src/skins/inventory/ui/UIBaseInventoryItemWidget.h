// A part of a skin card that draws itself from its own copy of the card's snapshot.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/tween/TweenFwd.h"
#include "skins/inventory/SkinData.h"
#include "skins/inventory/ui/ItemAnimationType.h"

namespace platform {
class CanvasGroup;
}

namespace brevok::Inventory {

class UIBaseInventoryItemWidget : public platform::Component {
public:
    [[nodiscard]] const Inventory::SkinData& SkinData() const { return _skinData; }
    // Keeps the snapshot and redraws from it.
    void SetSkinData(const Inventory::SkinData& data) {
        _skinData = data;
        UpdateContent();
    }
    // Keeps the snapshot and redraws with the widget's tweens added to the sequence.
    void UpdateSkinData(const Inventory::SkinData& data, platform::Sequence& sequence,
                        ItemAnimationType type) {
        _skinData = data;
        UpdateSkinData(sequence, type);
    }

    // Alpha 1 with interaction and raycasts on, or alpha 0 with both off; a missing group is ignored.
    static void SetShown(platform::CanvasGroup* group, bool shown);
    // Alpha only; a missing group is ignored.
    static void SetAlpha(platform::CanvasGroup* group, bool shown);
    // The image file of a skin content key ("images/skins/blue" is "images/skins/blue.png"); a key
    // that names a file already, or nothing, is kept.
    [[nodiscard]] static std::string ImagePath(std::string_view assetKey);

protected:
    virtual void UpdateContent() = 0;
    // No card flow animates yet: widgets redraw at once.
    virtual void UpdateSkinData(platform::Sequence& /*sequence*/, ItemAnimationType /*type*/) {
        UpdateContent();
    }

    Inventory::SkinData _skinData;
};

}  // namespace brevok::Inventory
