// Opens an offer's popup and sees its presentation through: it spawns the popup named by the model
// (injected from the offer system's container), shows it, reports the show (when the facade knows
// the product) and counts it on the offer. A close with the close button on an offer that asks for
// confirmation opens the "don't miss out" popup instead of completing: going back there opens the
// offer's popup again (a new show, no longer the first in the cycle), closing there completes. Any
// other close (bought, expired) completes at once. completed runs once per Show, also when a popup
// cannot be made (logged), so the menu's windows queue never waits on a popup that is not there.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "menu/ui_kit/EOfferPopupCloseReason.h"
#include "offers/system/IOffersPopupPresenter.h"
#include "offers/system/OfferUIModel.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}
namespace Quenby::Purchases {
class IPurchasesFacade;
}

namespace brevok::OfferSystem {
class OfferSystemAnalytics;
}

namespace brevok::OfferSystem::UI {

class OffersPopupPresenter final : public IOffersPopupPresenter {
public:
    using Interfaces = platform::di::Interfaces<IOffersPopupPresenter>;
    using Inject = platform::di::Inject<Menu::IGamePopupDiSpawnService&, Quenby::Purchases::IPurchasesFacade&,
                                        OfferSystemAnalytics&>;
    OffersPopupPresenter(Menu::IGamePopupDiSpawnService& popups, Quenby::Purchases::IPurchasesFacade& purchases,
                         OfferSystemAnalytics& analytics)
        : _popups(popups), _purchases(purchases), _analytics(analytics) {}
    ~OffersPopupPresenter() override;
    OffersPopupPresenter(const OffersPopupPresenter&) = delete;
    OffersPopupPresenter& operator=(const OffersPopupPresenter&) = delete;

    void Show(OfferDefinition& definition, const OfferUIModel& model, std::string_view placement,
              std::function<void()> completed) override;

    // A close with the close button (CLICKED) of an offer whose model asks for confirmation.
    [[nodiscard]] static bool ShouldShowConfirmOnClosePopup(UIKit::EOfferPopupCloseReason reason,
                                                            const OfferUIModel& model);

private:
    void ShowConfirmation(OfferDefinition& definition, OfferUIModel model, std::string placement,
                          std::function<void()> completed);
    void TryTrackOfferShow(const OfferDefinition& definition, const OfferUIModel& model);

    Menu::IGamePopupDiSpawnService& _popups;
    Quenby::Purchases::IPurchasesFacade& _purchases;
    OfferSystemAnalytics& _analytics;
    // Popup callbacks that outlive the presenter (popups go with the UI) find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace brevok::OfferSystem::UI
