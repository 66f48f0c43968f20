/*
 * Passes user properties to the cloud SDK, holding them in _pending while the start-up object has
 * not finished. The other Set overloads and Unset end in the text version of Set, which either
 * queues the pair or calls Send; OnSdkInitialized later empties the queue through the same Send.
 */
#include "services/analytics/wrappers/CloudUserPropertiesWrapper.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace Dravik::Analytics {

CloudUserPropertiesWrapper::CloudUserPropertiesWrapper(UserPropertiesBridge& bridge,
                                                       platform::CloudAnalyticsSdk& sdk,
                                                       ICloudSdkInitializer* initializer)
    : BaseUserPropertiesWrapper(bridge), _sdk(sdk), _initializer(initializer) {}

void CloudUserPropertiesWrapper::InitializeInternal() {
    BaseUserPropertiesWrapper::InitializeInternal();
    if (_initializer != nullptr && !_initializer->IsInitialized()) {
        _initialized = _initializer->Initialized.Subscribe([this](bool success) { OnSdkInitialized(success); });
    }
}

void CloudUserPropertiesWrapper::DisposeInternal() {
    if (_initializer != nullptr) {
        _initializer->Initialized.Unsubscribe(_initialized);
    }
    _pending.clear();
    BaseUserPropertiesWrapper::DisposeInternal();
}

void CloudUserPropertiesWrapper::OnSdkInitialized(bool success) {
    // The queue is moved to a local first, so it is empty on both outcomes and nothing done during
    // Send can alter the list being walked.
    auto pending = std::move(_pending);
    _pending.clear();
    if (!success) {
        if (!pending.empty()) {
            platform::Log::Warning("CloudUserPropertiesWrapper", "OnSdkInitialized",
                                   std::to_string(pending.size()) +
                                       " user properties dropped: the cloud SDK did not start");
        }
        return;
    }
    for (const auto& [key, value] : pending) {
        Send(key, value);
    }
}

// Logs a false result or a std::exception and then returns normally, so in Send a failed user
// property does not keep the crash key from being set.
template <class F>
void CloudUserPropertiesWrapper::Guarded(F&& call) {
    try {
        if (!call()) {
            platform::Log::Error("CloudUserPropertiesWrapper", "Set", "the SDK refused the call");
        }
    } catch (const std::exception& error) {
        platform::Log::Error("CloudUserPropertiesWrapper", "Set", error.what());
    }
}

void CloudUserPropertiesWrapper::Set(std::string_view key, std::string_view value) {
    if (_initializer != nullptr && !_initializer->IsInitialized()) {
        // Setting level=1, coins=5, level=2 before the start leaves level=2, coins=5: a repeated
        // key is overwritten in place.
        auto found = std::find_if(_pending.begin(), _pending.end(),
                                  [key](const auto& property) { return property.first == key; });
        if (found != _pending.end()) {
            found->second = std::string(value);
        } else {
            _pending.emplace_back(std::string(key), std::string(value));
        }
        return;
    }
    Send(key, value);
}

void CloudUserPropertiesWrapper::Send(std::string_view key, std::string_view value) {
    Guarded([&] { return _sdk.SetUserProperty(key, value); });
    Guarded([&] { return _sdk.SetCrashCustomKey(key, value); });
}

void CloudUserPropertiesWrapper::Set(std::string_view key, std::int32_t value) {
    Set(key, std::to_string(value));
}

void CloudUserPropertiesWrapper::Set(std::string_view key, bool value) {
    // The explicit string_view matters: a plain character pointer would convert to bool and pick
    // this same overload, recursing without end.
    Set(key, std::string_view(value ? "TRUE" : "FALSE"));
}

// Going through Set means that an unset before the start replaces the key's waiting value.
void CloudUserPropertiesWrapper::Unset(std::string_view key) {
    Set(key, std::string_view());
}

}  // namespace Dravik::Analytics
