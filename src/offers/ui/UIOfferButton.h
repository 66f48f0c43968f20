// A menu button of one offer in its display period: it hands the offer's model to its offer widgets
// (a countdown, say), fades and pops in, and a tap opens the offer's popup again with the placement
// "menu_offer_button" (the offer's machine stays in shown; a tap while that popup is open opens
// nothing). Widgets hear OnHideStarted and OnHideFinished when the button is destroyed. Parts: a
// Button and a CanvasGroup on the same object, the offer widgets under it; field "showDuration"
// (seconds, default 0.3).
#pragma once

#include <vector>

#include "offers/system/OfferUIModel.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

namespace platform {
class Button;
class CanvasGroup;
}  // namespace platform

namespace brevok::OfferSystem {
class OffersPopupController;
}

namespace brevok::OfferSystem::UI {

class BaseUIOfferWidget;

class UIOfferButton final : public platform::Component {
public:
    static constexpr std::string_view Placement = "menu_offer_button";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(OffersPopupController& popups);

    // Keeps the model, sets up and starts every widget and plays the show animation.
    void Show(const OfferUIModel& model);
    // The tap: opens the offer's popup from the menu.
    void OnClicked();

    [[nodiscard]] const OfferUIModel& Model() const { return _model; }
    [[nodiscard]] const std::vector<BaseUIOfferWidget*>& Widgets() const { return _offerWidgets; }
    [[nodiscard]] float ShowDuration() const { return _showDuration; }
    void SetShowDuration(float seconds) { _showDuration = seconds; }

protected:
    void OnDestroy() override;

private:
    void FindParts();
    void PlayShowAnimation();

    platform::Ref<platform::Button> _button;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    float _showDuration = 0.3f;
    std::vector<BaseUIOfferWidget*> _offerWidgets;
    OffersPopupController* _popups = nullptr;
    OfferUIModel _model;
    platform::SubscriptionId _clicked = 0;
    platform::Sequence _showSequence;
    bool _hasParts = false;
};

}  // namespace brevok::OfferSystem::UI
