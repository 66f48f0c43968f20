// What the remote-configuration provider asks of the cloud SDK's start-up: whether it started
// successfully. Bound by the SDK start-up when it exists; without a binding the stand-in service needs
// no start and fetches go ahead.
#pragma once

namespace Quenby::RemoteConfigs {

class ICloudSdkInitializer {
public:
    virtual ~ICloudSdkInitializer() = default;
    [[nodiscard]] virtual bool IsInitializedSuccess() const = 0;
};

}  // namespace Quenby::RemoteConfigs
