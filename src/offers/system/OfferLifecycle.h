// Runs one offer for the session: owns its tracker controller and its machine, checks on every
// state change whether the offer is out for good and then stops it, and moves it to purchased
// when a purchase bought it. Once stopped it does not run again this session.
#pragma once

#include <memory>
#include <vector>

#include "offers/system/OfferLifecycleStateMachineController.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

class IOfferTrackerController;
class IOfferTrackerControllerFactory;
class IOffersPurchaseObserver;
class OfferDefinition;
class OfferEligibilityService;
class OfferSystemStateMachineFactory;

class OfferLifecycle {
public:
    using Inject = platform::di::Inject<IOfferTrackerControllerFactory&, OfferEligibilityService&,
                                        IOffersPurchaseObserver*, OfferSystemStateMachineFactory&>;
    OfferLifecycle(IOfferTrackerControllerFactory& trackerControllerFactory,
                   OfferEligibilityService& eligibility, IOffersPurchaseObserver* purchaseObserver,
                   OfferSystemStateMachineFactory& stateMachineFactory);
    ~OfferLifecycle();
    OfferLifecycle(const OfferLifecycle&) = delete;
    OfferLifecycle& operator=(const OfferLifecycle&) = delete;

    // Makes the tracker controller (trackers created and loaded) and the machine (restored or in cooldown).
    void Setup(OfferDefinition& definition);
    [[nodiscard]] bool CanRun() const;
    [[nodiscard]] bool ShouldBreakLifecycle(const OfferDefinition& definition) const;
    // Stops at once when the offer is out for good; else observes, starts the machine and raises Initialized.
    void TryRun();
    // Stops when the offer is out for good; returns that answer.
    bool TryBreakLifecycle();
    void Stop();
    // Ends every wait of the offer without a state change (the session is ending).
    void CancelWork();

    [[nodiscard]] bool IsRunning() const { return _isRunning; }
    [[nodiscard]] OfferDefinition& Definition() const { return *_definition; }
    [[nodiscard]] OfferSystemStateMachine* StateMachine() const {
        return _stateMachineController.StateMachine();
    }
    [[nodiscard]] IOfferTrackerController& TrackerController() const { return *_trackerController; }

    platform::Event<OfferDefinition&> Initialized;

private:
    void OnStateChanged();
    void OnOffersPurchased(const std::vector<OfferDefinition*>& definitions);
    void StopHearingPurchases();

    IOfferTrackerControllerFactory& _trackerControllerFactory;
    OfferEligibilityService& _eligibility;
    IOffersPurchaseObserver* _purchaseObserver;
    OfferLifecycleStateMachineController _stateMachineController;
    std::unique_ptr<IOfferTrackerController> _trackerController;
    OfferDefinition* _definition = nullptr;
    platform::CancellationTokenSource _lifetime;
    platform::SubscriptionId _purchaseSubscription = 0;
    bool _isRunning = false;
};

}  // namespace brevok::OfferSystem
