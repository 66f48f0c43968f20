// A card's "new" badge: shown (alpha 1) or hidden (alpha 0); never on a locked skin. Field:
// "notificatorCanvasGroup".
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/SkinData.h"

namespace platform {
class CanvasGroup;
}

namespace brevok::Inventory {

class UINotificatorInventoryItemWidget final : public platform::Component {
public:
    void Show();
    void Hide();
    // Shows when active and the skin may carry a badge, else hides.
    void Toggle(bool active);
    // The skin is unlocked.
    [[nodiscard]] bool CanShow() const { return _skinData.IsUnlocked; }
    void SetSkinData(const SkinData& data) { _skinData = data; }
    [[nodiscard]] bool IsShown() const;

    platform::Ref<platform::CanvasGroup> _notificatorCanvasGroup;

private:
    SkinData _skinData;
};

}  // namespace brevok::Inventory
