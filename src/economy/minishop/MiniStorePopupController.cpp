/*
 * Picks a popup template by currency from a fixed table, spawns it and waits for its flow to end.
 * PopupFor is the one test of support: the availability check and the show call both go through
 * it, so they agree on which currencies have a popup. The remote flag is just reported, and
 * showing a popup does not consult it.
 */
#include "economy/minishop/MiniStorePopupController.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "economy/minishop/MiniStoresRemoteConfig.h"
#include "economy/minishop/ui/UIMiniStorePopup.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace brevok::MiniShop {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> Popups{{
    {"Soft", "UISoftMinistorePopup"},
    {"Hard", "UIHardMinistorePopup"},
    {"Supply", "UISupplyMinistorePopup"},
}};

}  // namespace

std::string_view MiniStorePopupController::PopupFor(std::string_view currencyId) {
    for (const auto& [currency, popup] : Popups) {
        if (platform::EqualsIgnoringCase(currency, currencyId)) {
            return popup;
        }
    }
    return {};
}

bool MiniStorePopupController::IsOpenMiniStoreInsteadOfAds() const {
    return _remoteConfig.StoreOpenMiniInsteadOfAds();
}

bool MiniStorePopupController::IsAvailableForCurrency(std::string_view currencyId) const {
    return !PopupFor(currencyId).empty();
}

platform::Task<app::EUIFlowExitReason> MiniStorePopupController::ShowCurrencyPopupAsync(
    std::string currencyId) {
    const std::string_view popup = PopupFor(currencyId);
    if (popup.empty()) {
        throw std::invalid_argument("Currency " + currencyId + " is not supported");
    }
    // The view passed on points at a literal in the Popups table, so it stays valid for as long as
    // the ShowPopup coroutine runs.
    return ShowPopup(popup);
}

platform::Task<app::EUIFlowExitReason> MiniStorePopupController::ShowPopup(std::string_view templateName) {
    UIMiniStorePopup* popup = _popups.SpawnPopup<UIMiniStorePopup>(templateName, true);
    if (popup == nullptr) {
        platform::Log::Error("MiniStorePopupController", "ShowPopup",
                             "no popup " + std::string(templateName));
        // A failed spawn ends as NONE and not as an exception, so a finished task does not prove
        // that a popup was shown.
        co_return app::EUIFlowExitReason::NONE;
    }
    co_return co_await popup->Show();
}

}  // namespace brevok::MiniShop
