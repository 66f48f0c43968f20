// The store's one view of the blue slot while it offers today's extra booster (free, for an ad, or
// counting down to midnight): the booster's icon, the slot's action button, a button that runs that
// action, an info button and the badge panels (shown for a free booster or held ones). Fields:
// "boosterIcon" (a UIBoosterIcon), "actionButton" (a UIBoosterSlotActionButton), "button",
// "openInfoButton" (Buttons), "badgeNotifierPanels" (objects). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/boosters/store/BoosterStoreSlotStateService.h"

namespace platform {
class Button;
class ComponentRegistry;
class GameObject;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace brevok::Boosters {

class UIBoosterIcon;
class UIBoosterSlotActionButton;

class UIExtraBoosterItemView final : public platform::Component {
public:
    static constexpr const char* InfoPopupName = "UIBoosterInfoPopup";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Menu::IGamePopupDiSpawnService& popups) { _popups = &popups; }

    // Shows boosterId's icon and keeps it for the info; the badges show for FREE and INVENTORY.
    void Setup(std::string boosterId, BoosterStoreSlotStateService::EState slotState);
    void Show();
    void Hide();

    // Null when the template has none.
    [[nodiscard]] UIBoosterSlotActionButton* ActionButton() const;
    [[nodiscard]] const std::string& BoosterId() const { return _boosterId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowInfo();

    platform::Ref<UIBoosterIcon> _boosterIcon;
    platform::Ref<UIBoosterSlotActionButton> _actionButton;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Button> _openInfoButton;
    std::vector<platform::Ref<platform::GameObject>> _badgeNotifierPanels;
    Menu::IGamePopupDiSpawnService* _popups = nullptr;
    std::string _boosterId;
    platform::SubscriptionId _clicked = 0;
    platform::SubscriptionId _infoClicked = 0;
};

}  // namespace brevok::Boosters
