/*
 * Obtains the user identifier in one shared task: the first InitializeAsync creates it, later
 * calls get the same one, and Run stores either the library's answer or the device identifier.
 */
#include "app/info/identifier/VexmarIdentifierProvider.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/core/Log.h"

namespace Dravik::AppInfo {

VexmarIdentifierProvider::VexmarIdentifierProvider(platform::ApplicationIdentity& identity,
                                                   platform::DeviceIdentity& device, QAIdentity& qaIdentity)
    : _identity(identity), _device(device), _qaIdentity(qaIdentity) {}

platform::Task<> VexmarIdentifierProvider::InitializeAsync(platform::CancellationToken token) {
    if (!_initialization) {
        // Stored before the task is made, because the lambda reads the token from the member when
        // it runs.
        _firstToken = token;
        _initialization.emplace([this] { return Run(_firstToken); });
    }
    return _initialization->Get();
}

platform::Task<> VexmarIdentifierProvider::Run(platform::CancellationToken token) {
    co_await platform::NextFrame(token);
    platform::ApplicationIdentity::Options options;
    options.Token = token;
    platform::IdentityResult result = co_await _identity.RequestAsync(options);
    // Comes before the result is used: a run cancelled here leaves the identifier empty and gets
    // no fallback.
    token.ThrowIfCancellationRequested();
    if (result.IsFailure) {
        platform::Log::Error("VexmarIdentifierProvider", "InitializeAsync", result.Message);
        _userId = _device.DeviceUniqueIdentifier();
    } else {
        _userId = result.Result;
    }
    // Set last, so true means the identifier has already been stored.
    _isInitialized = true;
}

}  // namespace Dravik::AppInfo
