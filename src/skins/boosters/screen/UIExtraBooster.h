// The offer of one more booster of the same id on the opening screen: the booster's icon and the
// booster slot's action button, which shows what the player can do for it now (open a held one,
// claim the free or ad one, buy one). A tap on the offer runs that action; the booster it gets is
// asked for as an opening of a held one (OpenStoredRequested). The action button is hidden until
// the screen shows it. Fields: "button" (a Button), "actionButton" (a UIBoosterSlotActionButton),
// "boosterIcon" (a UIBoosterIcon), "placement" (handed to the action button).
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
}  // namespace platform

namespace brevok::Boosters {

class UIBoosterIcon;
class UIBoosterSlotActionButton;

class UIExtraBooster final : public platform::Component {
public:
    static constexpr const char* DEFAULT_PLACEMENT = "open_boosters_popup";
    static void Register(platform::ComponentRegistry& registry);

    // The offer is for boosterId: the action button acts for its slot and the icon shows it.
    void Setup(const std::string& boosterId);
    void Show();
    void Hide();
    [[nodiscard]] UIBoosterSlotActionButton* ActionButton() const { return _actionButton.Get(); }
    [[nodiscard]] platform::Button* Button() const { return _button.Get(); }

    platform::Event<const std::string&> OpenStoredRequested;
    platform::Event<const std::string&> OpenDirectRequested;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnButtonClicked();

    platform::Ref<platform::Button> _button;
    platform::Ref<UIBoosterSlotActionButton> _actionButton;
    platform::Ref<UIBoosterIcon> _boosterIcon;
    std::string _placement = DEFAULT_PLACEMENT;
    platform::SubscriptionId _buttonClicked = 0;
    platform::SubscriptionId _openStoredRequested = 0;
};

}  // namespace brevok::Boosters
