// The saved state of the daily slots' paid refresh: "store.daily_slots.refresh.state" holds
// {"CycleDate": the local day it belongs to as "yyyy-MM-dd", "IsClaimed": today's refresh is used},
// written at every change. A record that does not parse, or whose date is not of that exact form,
// is logged and replaced by a fresh state for the day being loaded. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "app/time/DateTime.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Store {

class DailySlotsRefreshStateStorage {
public:
    static constexpr std::string_view PREFS_KEY = "store.daily_slots.refresh.state";
    static constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd";

    explicit DailySlotsRefreshStateStorage(platform::ISettingsStore& store) : _store(store) {}

    // Reads the saved state; an absent, empty or unusable one becomes {today, not claimed}, saved.
    void Load(const app::DateTime& today);
    [[nodiscard]] bool IsClaimed() const { return _isClaimed; }
    // The state's day at 00:00.
    [[nodiscard]] const app::DateTime& CycleDate() const { return _cycleDate; }
    // A fresh, unclaimed state for date's day, saved.
    void Reset(const app::DateTime& date);
    // Marks today's refresh used, saved.
    void Claim();

    // "2026-03-05"; TryParseDate takes that exact form only (false, out unchanged, otherwise).
    [[nodiscard]] static std::string FormatDate(const app::DateTime& date);
    [[nodiscard]] static bool TryParseDate(std::string_view text, app::DateTime& out);

private:
    void Write();

    platform::ISettingsStore& _store;
    app::DateTime _cycleDate;
    bool _isClaimed = false;
};

}  // namespace brevok::Store
