// The main menu's offer buttons: one button per offer listed in the offer system's buttons registry,
// placed under this component's object, made when an offer is added and destroyed when it is
// removed. When the offer system attaches (also when it already was when the menu was made) the
// offers listed by then get their buttons too, so an offer restored in shown has its button.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace brevok::OfferSystem {
class OfferDefinition;
}

namespace brevok::OfferSystem::UI {

class OfferButtonsSlot;
class UIOfferButton;

class UIOfferButtonsPresenter final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(OfferButtonsSlot& slot);

    // The live button of the offer; null when it has none.
    [[nodiscard]] UIOfferButton* FindButton(std::string_view offerId) const;
    [[nodiscard]] std::size_t ButtonCount() const { return _buttons.size(); }

protected:
    void OnDestroy() override;

private:
    void OnAttached();
    void OnDetaching();
    void OnOfferAdded(OfferDefinition& definition);
    void OnOfferRemoved(OfferDefinition& definition);
    void DestroyButtons();

    OfferButtonsSlot* _slot = nullptr;
    std::map<std::string, platform::Ref<UIOfferButton>, std::less<>> _buttons;
    platform::SubscriptionBag _slotSubscriptions;
    platform::SubscriptionBag _registrySubscriptions;
};

}  // namespace brevok::OfferSystem::UI
