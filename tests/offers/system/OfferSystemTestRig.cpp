/*
 * Builds offers and their state machines in a test container where time and conditions change only
 * when a test changes them. A spec is turned into a config, the config into a definition loaded
 * from the in-memory store, and the definition into a machine paired with a fake tracker
 * controller. A test then moves the clock or sets the tracker's state and steps frames so that
 * waiting states notice. The machines share one cancellation token, which the rig cancels before
 * it drops them.
 */
#include "OfferSystemTestRig.h"

#include "offers/system/OfferButtonsDisplayRegistry.h"
#include "offers/system/OfferPresentationQueue.h"
#include "offers/system/OfferScheduleProvider.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferSystemStateMachineFactory.h"
#include "offers/system/OfferTimeScheduler.h"
#include "platform/async/Async.h"

namespace offers_tests {

using namespace brevok::OfferSystem;

void ManualClock::AddMinutes(long long minutes) {
    now = OfferScheduleProvider::AddMinutes(now, minutes);
}

// The cast fails for a trigger config, so a target and a trigger of the same type are not equal.
bool FakeTargetConfig::Equals(const BaseOfferTrackerConfig& other) const {
    const auto* same = dynamic_cast<const FakeTargetConfig*>(&other);
    return same != nullptr && same->_type == _type;
}

bool FakeTriggerConfig::Equals(const BaseOfferTrackerConfig& other) const {
    const auto* same = dynamic_cast<const FakeTriggerConfig*>(&other);
    return same != nullptr && same->_type == _type;
}

// The condition reads the live state through this, so the controller has to outlive the wait or
// the token must be cancelled first.
platform::Task<void> FakeTrackerController::WaitFor(EOfferConditionState wanted,
                                                    platform::CancellationToken token) {
    co_await platform::WaitUntil([this, wanted] { return state == wanted; }, token);
}

// The map keeps a plain pointer while the caller owns the controller, so an entry is valid only as
// long as that owner keeps it. A second Create for the same id replaces the entry.
std::unique_ptr<IOfferTrackerController> FakeTrackerControllerFactory::Create(OfferDefinition& offer) {
    auto controller = std::make_unique<FakeTrackerController>();
    controllers[offer.Id()] = controller.get();
    return controller;
}

OfferConfig MakeOfferConfig(const OfferSpec& spec) {
    OfferTargetConfigs targets;
    for (EOfferConditionType type : spec.targets) {
        targets.push_back(std::make_shared<FakeTargetConfig>(type));
    }
    OfferTriggerConfigs triggers;
    for (EOfferConditionType type : spec.triggers) {
        triggers.push_back(std::make_shared<FakeTriggerConfig>(type));
    }
    OfferLifecycleConfig lifecycle;
    lifecycle.Setup(spec.durationEnabled, spec.infinite, spec.duration, spec.cooldown, spec.repeat);
    OfferConfig config;
    config.Setup(true, spec.id, spec.iapId, "", spec.placement, spec.priority, spec.confirmOnClose, std::move(targets),
                 std::move(triggers), lifecycle);
    return config;
}

OfferMachineRig::OfferMachineRig() {
    platform::di::Container& container = _test.Container();
    // The container uses the rig's own clock, so a change to it is seen by the bound services at
    // once.
    container.Bind<Dravik::AppInfo::IDateTimeProvider>().FromInstance(clock).AsSingle();
    container.Bind<OfferScheduleProvider>().AsSingle();
    container.Bind<OfferTimeScheduler>().AsSingle();
    container.Bind<OfferPresentationQueue>().AsSingle();
    container.Bind<OfferButtonsDisplayRegistry>().AsSingle();
    container.Bind<OfferSystemStateMachineFactory>().AsSingle();
    _test.Start();
}

OfferMachineRig::~OfferMachineRig() {
    // Cancelled first, so that waits end while the trackers and definitions used by the machines
    // still exist.
    _lifetime.Cancel();
    _machines.clear();
}

// Each offer adds one entry to all four lists, so one index fits both Machine and Tracker. The
// entries are held by pointer, so references handed out earlier stay valid when the lists grow.
OfferDefinition& OfferMachineRig::AddOffer(const OfferSpec& spec) {
    _configs.push_back(std::make_unique<OfferConfig>(MakeOfferConfig(spec)));
    _definitions.push_back(std::make_unique<OfferDefinition>(*_configs.back(), Store()));
    OfferDefinition& definition = *_definitions.back();
    // Saved values are read here, so a test that wants them has to fill the store before AddOffer.
    definition.Load();
    _trackers.push_back(std::make_unique<FakeTrackerController>());
    _machines.push_back(Container().Resolve<OfferSystemStateMachineFactory>().Create(
        definition, *_trackers.back(), _lifetime.Token()));
    definition.SetupStateMachine(*_machines.back());
    return definition;
}

// The index follows the order of AddOffer calls and is not checked, so the offer must have been
// added.
OfferSystemStateMachine& OfferMachineRig::Machine(std::size_t index) {
    return *_machines[index];
}

// Gives an empty text when nothing is saved. For the id "offer" the key is
// "offer.offer.state_machine".
std::string OfferMachineRig::SavedState(const std::string& offerId) {
    return Store().GetString("offer." + offerId + ".state_machine", "");
}

}  // namespace offers_tests
