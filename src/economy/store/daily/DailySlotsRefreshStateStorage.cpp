/*
 * Keeps the refresh claim in memory and mirrors it as JSON in the settings store. Load takes over
 * a record only when its shape and date both pass, and otherwise falls back to Reset; Reset and
 * Claim change the fields and then write the whole record. Committing the store is left to the
 * caller.
 */
#include "economy/store/daily/DailySlotsRefreshStateStorage.h"

#include <cctype>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"

namespace brevok::Store {
namespace {

// The caller must have checked length and digits; nothing is checked here. From "2026-03-05",
// start 5 and count 2 give 3.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string DailySlotsRefreshStateStorage::FormatDate(const app::DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d", date.Year(), date.Month(), date.Day());
    return text;
}

bool DailySlotsRefreshStateStorage::TryParseDate(std::string_view text, app::DateTime& out) {
    // DATE_FORMAT lends only its length, 10; the positions of the dashes are fixed in the loop
    // below.
    if (text.size() != DATE_FORMAT.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool separator = i == 4 || i == 7;
        // The cast matters because isdigit is undefined for negative char values.
        if (separator ? text[i] != '-' : !std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    // Ten well-placed characters can still spell month 13, so TryCreate has the last word.
    return app::DateTime::TryCreate(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2), 0, 0, 0, 0,
                                    app::DateTimeKind::Unspecified, out);
}

void DailySlotsRefreshStateStorage::Load(const app::DateTime& today) {
    const std::string text = _store.GetString(PREFS_KEY);
    if (text.empty()) {
        Reset(today);
        return;
    }
    nlohmann::json json;
    // Each contains test must come before the [] on the same key, since [] on a non-const json
    // object inserts a missing key.
    if (!platform::Json::TryParse(text, json, PREFS_KEY) || !json.is_object() || !json.contains("CycleDate") ||
        !json["CycleDate"].is_string() || !json.contains("IsClaimed") || !json["IsClaimed"].is_boolean()) {
        platform::Log::Error("DailySlotsRefreshStateStorage", "Load",
                             "Daily slots refresh state has incompatible content; it is reset");
        Reset(today);
        return;
    }
    app::DateTime cycleDate;
    if (!TryParseDate(json["CycleDate"].get<std::string>(), cycleDate)) {
        platform::Log::Error("DailySlotsRefreshStateStorage", "Load",
                             "Daily slots refresh state has invalid cycle date; it is reset");
        Reset(today);
        return;
    }
    // The fields are set only after every check, so a bad record never leaves a mix of old and new
    // values.
    _cycleDate = cycleDate;
    _isClaimed = json["IsClaimed"].get<bool>();
}

void DailySlotsRefreshStateStorage::Reset(const app::DateTime& date) {
    _cycleDate = app::DateTime::FromParts(date.Year(), date.Month(), date.Day());
    _isClaimed = false;
    Write();
}

void DailySlotsRefreshStateStorage::Claim() {
    _isClaimed = true;
    Write();
}

void DailySlotsRefreshStateStorage::Write() {
    nlohmann::ordered_json json;
    json["CycleDate"] = FormatDate(_cycleDate);
    json["IsClaimed"] = _isClaimed;
    _store.SetString(PREFS_KEY, json.dump());
}

}  // namespace brevok::Store
