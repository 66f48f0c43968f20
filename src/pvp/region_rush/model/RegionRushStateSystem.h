// Whether the race is switched on for this player and whether a stage runs
// ("region_rush_is_active", "region_rush_is_started", ints 0/1). Read on construction (started only
// counts while active too). Before loading finished an unchanged value is ignored; afterwards every
// request writes its key and raises its event, even with the same value.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "pvp/region_rush/model/IRegionRushSystem.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::RegionRush {

// What other features observe of the race (the mini shop, the menu button).
class IRegionRushActivationState {
public:
    virtual ~IRegionRushActivationState() = default;
    [[nodiscard]] virtual bool IsActive() const = 0;
    [[nodiscard]] virtual bool IsStarted() const = 0;
    platform::Event<bool> ActiveStateChanged;
    platform::Event<bool> StartedStateChanged;
};

class RegionRushStateSystem final : public BaseRegionRushSystem, public IRegionRushActivationState {
public:
    static constexpr const char* IsActiveKey = "region_rush_is_active";
    static constexpr const char* IsStartedKey = "region_rush_is_started";

    using Interfaces = platform::di::Interfaces<IRegionRushActivationState>;
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit RegionRushStateSystem(platform::ISettingsStore& store);
    RegionRushStateSystem(const RegionRushStateSystem&) = delete;
    RegionRushStateSystem& operator=(const RegionRushStateSystem&) = delete;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    [[nodiscard]] bool IsStarted() const override { return _isStarted; }

protected:
    void Activate() override { ChangeActiveState(true); }
    void Deactivate() override { ChangeActiveState(false); }
    void StartRequested() override { ChangeStartedState(true); }
    void FinishRequested() override { ChangeStartedState(false); }
    void ResetRequested(bool) override { ChangeStartedState(false); }

private:
    void ChangeActiveState(bool isActive);
    void ChangeStartedState(bool isStarted);

    platform::ISettingsStore& _store;
    bool _isActive = false;
    bool _isStarted = false;
    bool _isInitialized = false;
};

}  // namespace brevok::RegionRush
