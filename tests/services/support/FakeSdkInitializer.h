// A controllable SDK start-up object: Finish(success) sets the flags and raises Initialized, the
// way the game's SDK initializers report the end of a start.
#pragma once

#include <nlohmann/json.hpp>

#include "services/analytics/wrappers/IAttributionSdkInitializer.h"
#include "services/analytics/wrappers/ISdkInitializer.h"

namespace services_testing {

// Both flags start false and nothing here resets them, so a test sees a pending start until it
// calls Finish. A failed start reads as initialized without success.
template <class Interface>
class FakeSdkInitializer : public Interface {
public:
    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return _success; }

    // Sets both flags before raising the event, so a handler that asks IsInitializedSuccess while
    // it runs already gets the final answer.
    void Finish(bool success) {
        _initialized = true;
        _success = success;
        this->Initialized.Invoke(success);
    }

private:
    bool _initialized = false;
    bool _success = false;
};

using FakeCloudSdkInitializer = FakeSdkInitializer<Dravik::Analytics::ICloudSdkInitializer>;
using FakeSocialSdkInitializer = FakeSdkInitializer<Dravik::Analytics::ISocialSdkInitializer>;
using FakeShortVideoSdkInitializer = FakeSdkInitializer<Dravik::Analytics::IShortVideoSdkInitializer>;

class FakeAttributionSdkInitializer final
    : public FakeSdkInitializer<Dravik::Analytics::IAttributionSdkInitializer> {
public:
    [[nodiscard]] bool HasConversionData() const override { return !_data.empty(); }
    [[nodiscard]] const nlohmann::json& ConversionDataDictionary() const override { return _data; }

    // Stores the data before raising the event, so handlers can read it at once. The start flags
    // stay as they are, and an empty object still raises the event while HasConversionData stays
    // false.
    void DeliverConversionData(nlohmann::json data) {
        _data = std::move(data);
        ConversionDataLoaded.Invoke(true);
    }

private:
    nlohmann::json _data = nlohmann::json::object();
};

}  // namespace services_testing
