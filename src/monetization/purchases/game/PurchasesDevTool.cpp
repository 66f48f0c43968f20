/*
 * Draws the purchases page from the facade's current state on each call and applies choices at
 * once. The page itself keeps just the chosen failure reason's index and the text of the last
 * restore request; the emulation state is read back from the facade's emulation object.
 */
#include "monetization/purchases/game/PurchasesDevTool.h"

#include <vector>

#include <fmt/format.h>

#include "monetization/purchases/core/IAPManager.h"
#include "monetization/purchases/rewards/IapRewardsController.h"
#include "monetization/purchases/store/EmulationPurchasesWrapper.h"
#include "platform/devpanel/IDevToolGui.h"

namespace brevok::IAPs {

using Quenby::Purchases::EPurchaseFailureReason;
using Quenby::Purchases::Wrappers::Emulation::EEmulationState;

PurchasesDevTool::PurchasesDevTool(platform::DevToolController* controller,
                                   Quenby::Purchases::IAPManager& facade)
    : BaseDevToolHandler(controller, Tab, Title, true, true), _facade(facade) {}


void PurchasesDevTool::DrawGUI(platform::IDevToolGui& gui) {
    // Both stages are tested for being finished before being tested for success, so one still
    // running reads as "connecting" or "not fetched" rather than as a failure.
    gui.Label(fmt::format("Store: {}, purchases: {}{}",
                          !_facade.IsInitialized()         ? "connecting"
                          : _facade.IsInitializedSuccess() ? "connected"
                                                           : "not connected",
                          !_facade.IsPurchasesInitialized()         ? "not fetched"
                          : _facade.IsPurchasesInitializedSuccess() ? "fetched"
                                                                    : "fetch failed",
                          _facade.IsRestoring() ? ", restoring" : ""));

    auto& emulation = _facade.Emulation();
    const std::vector<std::string> states(EmulationStates.begin(), EmulationStates.end());
    const int state = static_cast<int>(emulation.EmulationState());
    // Only a changed choice within range is passed on. The cast needs the enum's values to be 0, 1
    // and 2 in the order of EmulationStates, and the bound 3 to match that array's size.
    if (const int chosen = gui.SelectionGrid(state, states, 1);
        chosen != state && chosen >= 0 && chosen < 3) {
        emulation.SetEmulationState(static_cast<EEmulationState>(chosen));
    }
    // The state is read again, so choosing failure above shows the reasons in the same draw.
    if (emulation.EmulationState() == EEmulationState::FAILURE) {
        std::vector<std::string> reasons;
        for (EPurchaseFailureReason reason : FailureReasons) {
            reasons.push_back(FailureReasonName(reason));
        }
        const int chosen = gui.SelectionGrid(_failureReason, reasons, 2);
        // An index outside the list keeps the former choice, so _failureReason stays between 0 and
        // 7 for the lookup below.
        if (chosen >= 0 && chosen < static_cast<int>(FailureReasons.size())) {
            _failureReason = chosen;
        }
        // Sent on every draw in the failure state, so the preselected reason, index 0 or
        // UserCancelled, applies without a click.
        emulation.SetEmulationFailureReason(FailureReasons[static_cast<std::size_t>(_failureReason)]);
    }

    if (gui.Button(RestoreButton, _facade.IsInitialized() && !_facade.IsRestoring())) {
        // The text tells whether the restore began, not how it ended.
        _lastRestore = _facade.TryRestorePurchases(RestorePlacement) ? "started" : "refused";
    }
    if (!_lastRestore.empty()) {
        gui.Label("Last restore: " + _lastRestore);
    }
    const auto& rewards = _facade.RewardsController();
    gui.Label(fmt::format("Pending purchases: {}, pending rewards: {}, granted orders: {}",
                          rewards.PendingPurchases().Purchases().size(),
                          rewards.PendingRewards().PurchasesCount(), rewards.Ledger().Entries().size()));
}

}  // namespace brevok::IAPs
