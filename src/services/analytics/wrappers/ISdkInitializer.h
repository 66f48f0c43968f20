// The start-up object of one analytics SDK, as the wrappers and the revenue dispatcher see it. The
// SDK start-up of the game (consent groups, configuration) implements these; the wrappers only
// observe them. Initialized is raised once, on the main thread, when the start ends, after both
// flags have been set; its argument is the success flag. A cancelled start raises nothing.
#pragma once

#include "app/remote_configs/ICloudSdkInitializer.h"
#include "platform/core/Event.h"

namespace Dravik::Analytics {

class ISdkInitializer {
public:
    virtual ~ISdkInitializer() = default;
    // The SDK has finished starting, with or without success.
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // The SDK has started successfully.
    [[nodiscard]] virtual bool IsInitializedSuccess() const = 0;

    platform::Event<bool> Initialized;
};

// One interface per SDK, so each wrapper is given the start-up object of its own SDK. The cloud
// one is also what the remote-configuration provider asks before it fetches.
class ICloudSdkInitializer : public ISdkInitializer, public Quenby::RemoteConfigs::ICloudSdkInitializer {
public:
    [[nodiscard]] bool IsInitializedSuccess() const override = 0;
};
class ISocialSdkInitializer : public ISdkInitializer {};
class IShortVideoSdkInitializer : public ISdkInitializer {};

}  // namespace Dravik::Analytics
