// One aspect of the region race. Every transition (activate, deactivate, start, finish, reset,
// load) is handed to all systems in one fixed order, so a later system sees what an earlier one
// changed. BaseRegionRushSystem forwards each to a protected hook that does nothing unless
// overridden. Main thread only.
#pragma once

namespace brevok::RegionRush {

class IRegionRushSystem {
public:
    virtual ~IRegionRushSystem() = default;
    virtual void OnActivated() = 0;
    virtual void OnDeactivated() = 0;
    virtual void OnStartRequested() = 0;
    virtual void OnFinishRequested() = 0;
    virtual void OnResetRequested(bool isFullReset) = 0;
    virtual void OnLoad() = 0;
};

class BaseRegionRushSystem : public IRegionRushSystem {
public:
    void OnActivated() final { Activate(); }
    void OnDeactivated() final { Deactivate(); }
    void OnStartRequested() final { StartRequested(); }
    void OnFinishRequested() final { FinishRequested(); }
    void OnResetRequested(bool isFullReset) final { ResetRequested(isFullReset); }
    void OnLoad() final { LoadRequested(); }

protected:
    virtual void Activate() {}
    virtual void Deactivate() {}
    virtual void LoadRequested() {}
    virtual void StartRequested() {}
    virtual void FinishRequested() {}
    virtual void ResetRequested(bool /*isFullReset*/) {}
};

}  // namespace brevok::RegionRush
