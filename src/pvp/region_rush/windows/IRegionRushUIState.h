// One state of the region rush's window flow. Enter keeps the placement (the popups' analytics
// placement) and adds completed to the callbacks the state calls when its flow ends; Exit hides
// what the state showed. The machine is handed over once, before the first Enter.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace brevok::RegionRush {

class RegionRushUIStateMachine;

class IRegionRushUIState {
public:
    virtual ~IRegionRushUIState() = default;
    virtual void Enter(std::string_view placement, std::function<void()> completed) = 0;
    virtual void Exit() = 0;
    virtual void SetupStateMachine(RegionRushUIStateMachine& stateMachine) = 0;
};

// Keeps the machine and the active flag, and raises NoneStateEntered whenever the machine falls
// back to None, so a state can end its flow from there.
class BaseRegionRushUIState : public IRegionRushUIState {
public:
    ~BaseRegionRushUIState() override;
    BaseRegionRushUIState() = default;
    BaseRegionRushUIState(const BaseRegionRushUIState&) = delete;
    BaseRegionRushUIState& operator=(const BaseRegionRushUIState&) = delete;

    void Enter(std::string_view placement, std::function<void()> completed) final;
    void Exit() final;
    void SetupStateMachine(RegionRushUIStateMachine& stateMachine) override;

    [[nodiscard]] bool IsActive() const { return _isActive; }

    platform::Event<> NoneStateEntered;

protected:
    virtual void OnEnter(std::string_view placement, std::function<void()> completed) = 0;
    virtual void OnExit() = 0;

    RegionRushUIStateMachine* _stateMachine = nullptr;

private:
    bool _isActive = false;
    platform::SubscriptionId _stateChanged = 0;
};

// Callbacks handed to a state: run once each, in the order given, then forgotten.
class RegionRushUICallbacks {
public:
    void Add(std::function<void()> callback);
    // Moves the waiting callbacks out (for another state to keep).
    [[nodiscard]] RegionRushUICallbacks Take();
    void Append(RegionRushUICallbacks&& other);
    void InvokeAndClear();

private:
    std::vector<std::function<void()>> _callbacks;
};

}  // namespace brevok::RegionRush
