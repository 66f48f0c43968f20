/*
 * Holds two counters in memory and mirrors them as one JSON object in the settings store. The text
 * is read once, in the constructor; after that the getters answer from the fields, and each change
 * rewrites the whole record.
 */
#include "daily/lucky_wheel/tickets/WheelTicketsDailyDataProvider.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"

namespace brevok::App::LuckyWheel {

namespace {

// A missing or non-integer value counts as 0 without spoiling the other one: ClaimedIndex 2 beside
// a SpinsUsed of "x" loads as 2 and 0. Negative integers pass through unchanged.
int ReadCount(const nlohmann::json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_number_integer() ? found->get<int>() : 0;
}

}  // namespace

WheelTicketsDailyDataProvider::WheelTicketsDailyDataProvider(platform::ISettingsStore& store)
    : _store(store) {
    const std::string text = _store.GetString(SaveKey);
    if (text.empty()) {
        return;
    }
    nlohmann::json record;
    std::string reason;
    // Valid JSON of another shape, such as an array, is turned down as well. The early return
    // leaves both fields at their initial 0.
    if (!platform::Json::TryRead(text, record, reason) || !record.is_object()) {
        platform::Log::Warning("WheelTicketsDailyDataProvider", "Load",
                               std::string(SaveKey) + ": " + (reason.empty() ? "not a JSON object" : reason) +
                                   "; the day's claims start from zero");
        return;
    }
    _claimedIndex = ReadCount(record, "ClaimedIndex");
    _spinsUsed = ReadCount(record, "SpinsUsed");
}

void WheelTicketsDailyDataProvider::SetClaimedIndex(int value) {
    _claimedIndex = value;
    Save();
}

void WheelTicketsDailyDataProvider::SetSpinsUsed(int value) {
    _spinsUsed = value;
    Save();
}

void WheelTicketsDailyDataProvider::Reset() {
    _claimedIndex = 0;
    _spinsUsed = 0;
    Save();
}

void WheelTicketsDailyDataProvider::Save() {
    nlohmann::json record = nlohmann::json::object();
    record["ClaimedIndex"] = _claimedIndex;
    record["SpinsUsed"] = _spinsUsed;
    _store.SetString(SaveKey, record.dump());
}

}  // namespace brevok::App::LuckyWheel
