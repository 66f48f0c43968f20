// The day's claim record, "lucky.wheel.tickets_daily_data": {"ClaimedIndex", "SpinsUsed"}. A
// missing record reads as zeros; one that does not parse is logged and reads as zeros. Setters
// write the record to the store; committing it is the caller's step, so a claim or a spin commits
// the record together with the tickets. Main thread only.
#pragma once

#include <string_view>

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::App::LuckyWheel {

class WheelTicketsDailyDataProvider final {
public:
    static constexpr std::string_view SaveKey = "lucky.wheel.tickets_daily_data";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    // Loads the record.
    explicit WheelTicketsDailyDataProvider(platform::ISettingsStore& store);
    WheelTicketsDailyDataProvider(const WheelTicketsDailyDataProvider&) = delete;
    WheelTicketsDailyDataProvider& operator=(const WheelTicketsDailyDataProvider&) = delete;

    // Claim steps taken today: the index of the next step.
    [[nodiscard]] int ClaimedIndex() const { return _claimedIndex; }
    // Spins paid for today.
    [[nodiscard]] int SpinsUsed() const { return _spinsUsed; }

    void SetClaimedIndex(int value);
    void SetSpinsUsed(int value);
    // Both back to 0.
    void Reset();
    // Writes the record's JSON to the store (not committed).
    void Save();

private:
    platform::ISettingsStore& _store;
    int _claimedIndex = 0;
    int _spinsUsed = 0;
};

}  // namespace brevok::App::LuckyWheel
