// The next daily reset moment (local wall-clock time), "lucky.wheel.spins_free_timeout_time", in the
// saved date-time text. Missing or unreadable text reads as the minimum date-time, so the next
// start resets the day. Main thread only.
#pragma once

#include <string_view>

#include "app/time/DateTime.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::App::LuckyWheel {

class WheelSpinsFreeResetDataProvider final {
public:
    static constexpr std::string_view SaveKey = "lucky.wheel.spins_free_timeout_time";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit WheelSpinsFreeResetDataProvider(platform::ISettingsStore& store) : _store(store) {}

    [[nodiscard]] app::DateTime TimeOut() const;
    // Writes and commits the moment.
    void SetTimeOut(const app::DateTime& timeOut);

private:
    platform::ISettingsStore& _store;
};

}  // namespace brevok::App::LuckyWheel
