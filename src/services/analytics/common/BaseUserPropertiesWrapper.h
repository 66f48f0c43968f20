// The base of user-properties wrappers: registers with the bridge when the container initializes it
// and unregisters when the container disposes it.
#pragma once

#include "platform/di/Hooks.h"
#include "services/analytics/common/IUserPropertiesWrapper.h"
#include "services/analytics/common/UserPropertiesBridge.h"

namespace Dravik::Analytics {

class BaseUserPropertiesWrapper : public IUserPropertiesWrapper,
                                  public platform::di::IInitializable,
                                  public platform::di::IDisposable {
public:
    explicit BaseUserPropertiesWrapper(UserPropertiesBridge& bridge) : _bridge(bridge) {}
    BaseUserPropertiesWrapper(const BaseUserPropertiesWrapper&) = delete;
    BaseUserPropertiesWrapper& operator=(const BaseUserPropertiesWrapper&) = delete;

    void Initialize() final { InitializeInternal(); }
    void Dispose() final { DisposeInternal(); }

protected:
    virtual void InitializeInternal() { _bridge.RegisterHandler(*this); }
    virtual void DisposeInternal() { _bridge.UnregisterHandler(*this); }

    UserPropertiesBridge& _bridge;
};

}  // namespace Dravik::Analytics
