// The user identifier from the publisher's identity library, obtained once by the start-up step
// "identifier": one frame after the first InitializeAsync call the library is asked (500 ms
// timeout, 3 attempts 100 ms apart, the device identifier as its fallback). A failed answer costs
// an error log and the device identifier stands in; only a cancellation makes the step fail. The
// task is shared: the first call's token is the one that counts.
#pragma once

#include <optional>
#include <string>

#include "app/info/identifier/IIdentifierProvider.h"
#include "app/info/identifier/QAIdentity.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/di/Inject.h"
#include "platform/sdk/ApplicationIdentity.h"
#include "platform/sdk/DeviceIdentity.h"

namespace Dravik::AppInfo {

class VexmarIdentifierProvider final : public IIdentifierProvider {
public:
    using Interfaces = platform::di::Interfaces<IIdentifierProvider>;
    using Inject =
        platform::di::Inject<platform::ApplicationIdentity&, platform::DeviceIdentity&, QAIdentity&>;
    VexmarIdentifierProvider(platform::ApplicationIdentity& identity, platform::DeviceIdentity& device,
                             QAIdentity& qaIdentity);
    VexmarIdentifierProvider(const VexmarIdentifierProvider&) = delete;
    VexmarIdentifierProvider& operator=(const VexmarIdentifierProvider&) = delete;

    [[nodiscard]] const std::string& UserId() const override { return _userId; }
    [[nodiscard]] bool IsTester() const override { return _qaIdentity.IsTester(); }
    platform::Task<> InitializeAsync(platform::CancellationToken token = {}) override;
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }

private:
    platform::Task<> Run(platform::CancellationToken token);

    platform::ApplicationIdentity& _identity;
    platform::DeviceIdentity& _device;
    QAIdentity& _qaIdentity;
    std::string _userId;
    bool _isInitialized = false;
    platform::CancellationToken _firstToken;
    std::optional<platform::SharedLazyTask<void>> _initialization;
};

}  // namespace Dravik::AppInfo
