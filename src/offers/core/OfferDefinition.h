// The run-time record of one active offer: its config, its two tracker groups, its saved times
// and counters, and its state machine once attached. Loaded once when made, saved on every change.
// The config and the store outlive it (the container's life).
#pragma once

#include <string>

#include "offers/core/OfferConfig.h"
#include "offers/core/OfferTimeDefinition.h"
#include "offers/core/OfferTrackerDefinition.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::OfferSystem {

class OfferSystemStateMachine;

class OfferDefinition {
public:
    OfferDefinition(const OfferConfig& config, platform::ISettingsStore& store);
    OfferDefinition(const OfferDefinition&) = delete;
    OfferDefinition& operator=(const OfferDefinition&) = delete;

    [[nodiscard]] const OfferConfig& Config() const { return *_offerConfig; }
    [[nodiscard]] const std::string& Id() const { return _offerConfig->Id(); }
    [[nodiscard]] OfferTrackerDefinition& TargetDefinition() { return _targetDefinition; }
    [[nodiscard]] OfferTrackerDefinition& TriggerDefinition() { return _triggerDefinition; }
    [[nodiscard]] const OfferTrackerDefinition& TargetDefinition() const { return _targetDefinition; }
    [[nodiscard]] const OfferTrackerDefinition& TriggerDefinition() const { return _triggerDefinition; }
    [[nodiscard]] OfferTimeDefinition& TimeDefinition() { return _timeDefinition; }
    [[nodiscard]] const OfferTimeDefinition& TimeDefinition() const { return _timeDefinition; }
    [[nodiscard]] int ShownCount() const { return _shownCount; }
    [[nodiscard]] int CycleCount() const { return _cycleCount; }
    [[nodiscard]] bool WasShownInThisCycle() const { return _wasShownInThisCycle; }
    // Null until SetupStateMachine.
    [[nodiscard]] OfferSystemStateMachine* StateMachine() const { return _stateMachine; }
    // The store the offer's values (and its trackers' values) are saved in.
    [[nodiscard]] platform::ISettingsStore& Settings() const { return *_store; }

    // Reads the three counters, then the times.
    void Load();
    // Writes the three counters, then the four times.
    void Save() const;
    void ChangeWasShownInThisCycle(bool value);
    void IncreaseShownCount();
    void IncreaseCycleCount();
    void SetupStateMachine(OfferSystemStateMachine& stateMachine) { _stateMachine = &stateMachine; }

    // "offer.offer_definition.<id>.<name>".
    [[nodiscard]] std::string Key(const char* name) const;

private:
    const OfferConfig* _offerConfig;
    platform::ISettingsStore* _store;
    OfferTrackerDefinition _targetDefinition;
    OfferTrackerDefinition _triggerDefinition;
    OfferTimeDefinition _timeDefinition;
    int _shownCount = 0;
    int _cycleCount = 0;
    bool _wasShownInThisCycle = false;
    OfferSystemStateMachine* _stateMachine = nullptr;
};

}  // namespace brevok::OfferSystem
