// One booster slot of the store: the store item (its id and price texts, its button) with the
// booster's icon, the slot's action button and an info button. Set up with the booster it shows and
// the booster its info describes (the slot's own, even while it shows the onboarding booster).
// Fields: the store item's and "boosterIcon" (a UIBoosterIcon), "actionButton" (a
// UIBoosterSlotActionButton), "openInfoButton" (a Button). Main thread only.
#pragma once

#include <string>

#include "economy/store/ui/UIStoreItem.h"
#include "platform/core/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}

namespace brevok::Boosters {

class UIBoosterIcon;
class UIBoosterSlotActionButton;

class UIBoosterStoreItem final : public Store::UIStoreItem {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The store item's Setup with the shown booster and price; the icon shows that booster, the
    // info tells of infoBoosterId, and the item's button takes taps.
    void Setup(std::string shownBoosterId, std::string infoBoosterId, int price);
    void Setup(std::string boosterId, int price) override { Setup(boosterId, boosterId, price); }

    // Null when the template has none.
    [[nodiscard]] UIBoosterSlotActionButton* ActionButton() const;
    [[nodiscard]] const std::string& InfoBoosterId() const { return _infoBoosterId; }

    // Raised with the info booster id when the info button is pressed.
    platform::Event<const std::string&> InfoButtonClicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<UIBoosterIcon> _boosterIcon;
    platform::Ref<UIBoosterSlotActionButton> _actionButton;
    platform::Ref<platform::Button> _openInfoButton;
    std::string _infoBoosterId;
    platform::SubscriptionId _infoClicked = 0;
};

}  // namespace brevok::Boosters
