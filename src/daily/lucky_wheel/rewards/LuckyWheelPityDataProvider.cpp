/*
 * Keeps one integer in memory and mirrors it to the settings store. The constructor reads the
 * record once, later queries are answered from memory, and each change rewrites the whole record.
 */
#include "daily/lucky_wheel/rewards/LuckyWheelPityDataProvider.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"

namespace brevok::App::LuckyWheel {

LuckyWheelPityDataProvider::LuckyWheelPityDataProvider(platform::ISettingsStore& store) : _store(store) {
    const std::string text = _store.GetString(SaveKey);
    if (text.empty()) {
        return;
    }
    nlohmann::json record;
    std::string reason;
    if (!platform::Json::TryRead(text, record, reason) || !record.is_object()) {
        platform::Log::Warning("LuckyWheelPityDataProvider", "Load",
                               std::string(SaveKey) + ": " + (reason.empty() ? "not a JSON object" : reason) +
                                   "; the pity counter starts from zero");
        return;
    }
    // A missing key, or a value such as 4.0 or "4", leaves the counter at 0 without a log line. An
    // integer is taken as it stands, with no range check, so a negative one is kept.
    const auto found = record.find("SpinsWithoutJackpot");
    if (found != record.end() && found->is_number_integer()) {
        _spinsWithoutJackpot = found->get<int>();
    }
}

void LuckyWheelPityDataProvider::SetSpinsWithoutJackpot(int value) {
    _spinsWithoutJackpot = value;
    Save();
}

void LuckyWheelPityDataProvider::Save() {
    nlohmann::json record = nlohmann::json::object();
    record["SpinsWithoutJackpot"] = _spinsWithoutJackpot;
    _store.SetString(SaveKey, record.dump());
}

}  // namespace brevok::App::LuckyWheel
