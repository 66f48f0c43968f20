// A container with the offer system's machine services over a manual local clock, fake
// condition configs and a tracker controller the test sets by hand.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/info/IDateTimeProvider.h"
#include "offers/core/BaseOfferTrackerConfig.h"
#include "offers/core/IOfferTrackerController.h"
#include "offers/core/OfferConfig.h"
#include "offers/core/OfferDefinition.h"
#include "platform/async/CancellationTokenSource.h"
#include "support/TestContainer.h"

namespace offers_tests {

// The local clock, set by the test.
class ManualClock final : public Dravik::AppInfo::IDateTimeProvider {
public:
    [[nodiscard]] app::DateTime Now() const override { return now; }
    void AddMinutes(long long minutes);
    app::DateTime now = app::DateTime::FromParts(2026, 3, 1, 10, 0);
};

// A condition of any type with no fields.
class FakeTargetConfig final : public brevok::OfferSystem::BaseOfferTargetConfig {
public:
    explicit FakeTargetConfig(brevok::OfferSystem::EOfferConditionType type) : _type(type) {}
    [[nodiscard]] brevok::OfferSystem::EOfferConditionType GetId() const override { return _type; }
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;

private:
    brevok::OfferSystem::EOfferConditionType _type;
};

class FakeTriggerConfig final : public brevok::OfferSystem::BaseOfferTriggerConfig {
public:
    explicit FakeTriggerConfig(brevok::OfferSystem::EOfferConditionType type) : _type(type) {}
    [[nodiscard]] brevok::OfferSystem::EOfferConditionType GetId() const override { return _type; }
    [[nodiscard]] bool Equals(const BaseOfferTrackerConfig& other) const override;

private:
    brevok::OfferSystem::EOfferConditionType _type;
};

// A condition loop whose state the test sets; WaitFor polls it once per frame.
class FakeTrackerController final : public brevok::OfferSystem::IOfferTrackerController {
public:
    void StartObserving() override { observing = true; }
    void StopObserving() override {
        observing = false;
        state = brevok::OfferSystem::EOfferConditionState::NONE;
    }
    [[nodiscard]] brevok::OfferSystem::EOfferConditionState ConditionState() const override { return state; }
    platform::Task<void> WaitFor(brevok::OfferSystem::EOfferConditionState wanted,
                                 platform::CancellationToken token) override;

    brevok::OfferSystem::EOfferConditionState state = brevok::OfferSystem::EOfferConditionState::NONE;
    bool observing = false;
};

// Hands out fake controllers and keeps them by offer id for the test to drive.
class FakeTrackerControllerFactory final : public brevok::OfferSystem::IOfferTrackerControllerFactory {
public:
    [[nodiscard]] std::unique_ptr<brevok::OfferSystem::IOfferTrackerController> Create(
        brevok::OfferSystem::OfferDefinition& offer) override;
    std::map<std::string, FakeTrackerController*> controllers;
};

struct OfferSpec {
    std::string id = "offer";
    int duration = 60;
    int cooldown = 120;
    bool durationEnabled = true;
    bool infinite = false;
    brevok::OfferSystem::Configs::EOfferRepeatType repeat =
        brevok::OfferSystem::Configs::EOfferRepeatType::ALWAYS;
    std::vector<brevok::OfferSystem::EOfferConditionType> targets;
    std::vector<brevok::OfferSystem::EOfferConditionType> triggers;
    std::string iapId = "brevok.test_pack";
    int priority = 0;
    std::string placement = "menu_enter_windows_queue";
    bool confirmOnClose = false;
};

[[nodiscard]] brevok::OfferSystem::OfferConfig MakeOfferConfig(const OfferSpec& spec);

// The machine's services bound in a test container: the clock, the schedule, the queue and the
// buttons registry, and the machine factory.
class OfferMachineRig {
public:
    OfferMachineRig();
    ~OfferMachineRig();

    [[nodiscard]] platform::di::Container& Container() { return _test.Container(); }
    [[nodiscard]] testing_support::TestContainer& Test() { return _test; }
    [[nodiscard]] platform::InMemorySettingsStore& Store() { return _test.Store(); }
    // A definition of spec (loaded from the store) with its machine set up but not entered.
    brevok::OfferSystem::OfferDefinition& AddOffer(const OfferSpec& spec);
    [[nodiscard]] brevok::OfferSystem::OfferSystemStateMachine& Machine(std::size_t index = 0);
    [[nodiscard]] FakeTrackerController& Tracker(std::size_t index = 0) { return *_trackers[index]; }
    // The saved state id of an offer.
    [[nodiscard]] std::string SavedState(const std::string& offerId);

    ManualClock clock;

private:
    testing_support::TestContainer _test;
    platform::CancellationTokenSource _lifetime;
    std::vector<std::unique_ptr<brevok::OfferSystem::OfferConfig>> _configs;
    std::vector<std::unique_ptr<brevok::OfferSystem::OfferDefinition>> _definitions;
    std::vector<std::unique_ptr<FakeTrackerController>> _trackers;
    std::vector<std::unique_ptr<brevok::OfferSystem::OfferSystemStateMachine>> _machines;
};

}  // namespace offers_tests
