/*
 * Turns the wheel tickets' JSON record into checked values. Load starts from the field defaults,
 * reads each key, and replaces or skips what fails its check with a warning, so one bad entry does
 * not end the load. The check and the getter of DayTimeData share one parser and so cannot
 * disagree on what is valid.
 */
#include "daily/lucky_wheel/tickets/WheelSpinsCurrencyConfig.h"

#include <array>

#include "platform/store/JsonRecordReader.h"

namespace brevok::App::LuckyWheel {

namespace {

// "hh:mm:ss": two digits each, hours below 24, minutes and seconds below 60.
bool TryParseTimeOfDay(const std::string& text, std::chrono::seconds& out) {
    // The length test comes first and keeps the fixed indexes here and below inside the text.
    // "7:30:00" fails on it with seven characters.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') {
        return false;
    }
    std::array<int, 3> parts{};
    for (int i = 0; i < 3; ++i) {
        // Each part starts three characters after the previous one, so the digits sit at 0 and 1,
        // 3 and 4, 6 and 7.
        const char high = text[static_cast<std::size_t>(i * 3)];
        const char low = text[static_cast<std::size_t>(i * 3 + 1)];
        if (high < '0' || high > '9' || low < '0' || low > '9') {
            return false;
        }
        parts[static_cast<std::size_t>(i)] = (high - '0') * 10 + (low - '0');
    }
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) {
        return false;
    }
    // "05:30:15" gives 18000 + 1800 + 15 = 19815 seconds. out is written only on this path, so a
    // failed parse leaves it as it was.
    out = std::chrono::seconds(parts[0] * 3600 + parts[1] * 60 + parts[2]);
    return true;
}

// Matches a member name exactly, case included, and leaves out untouched when none fits. A name is
// known only if its member is in this list, so a new cost type has to be added here too.
bool TryParseCostType(const std::string& name, app::ECostType& out) {
    for (app::ECostType type :
         {app::ECostType::NONE, app::ECostType::SOFT, app::ECostType::REAL, app::ECostType::ADS,
          app::ECostType::FREE, app::ECostType::HARD, app::ECostType::SKIPIT, app::ECostType::SUPPLY,
          app::ECostType::WHEEL_TICKET}) {
        if (app::CostTypeExtensions::MemberName(type) == name) {
            out = type;
            return true;
        }
    }
    return false;
}

}  // namespace

bool DayTimeData::IsCorrectTimeFormat() const {
    std::chrono::seconds parsed{};
    return TryParseTimeOfDay(_triggerTime, parsed);
}

std::chrono::seconds DayTimeData::GetTriggerTime() const {
    std::chrono::seconds parsed{0};
    if (!TryParseTimeOfDay(_triggerTime, parsed)) {
        return std::chrono::seconds{0};
    }
    return parsed;
}

// Tests the bit rather than equality, so a cost type that combines FREE with other bits is free as
// well.
bool WheelTicketsClaimStepData::IsFree() const {
    return (static_cast<int>(_costType) & static_cast<int>(app::ECostType::FREE)) != 0;
}

WheelSpinsCurrencyConfig WheelSpinsCurrencyConfig::Load(const nlohmann::json& json,
                                                        const std::string& source) {
    WheelSpinsCurrencyConfig config;
    platform::JsonRecordReader reader(json, source, "WheelSpinsCurrencyConfig");
    reader.Read("reset_spins_time", config._resetSpinsTime._triggerTime);
    if (!config._resetSpinsTime.IsCorrectTimeFormat()) {
        reader.Warn("'reset_spins_time' \"" + config._resetSpinsTime._triggerTime +
                    "\" is not hh:mm:ss; 00:00:00 used");
        // The stored text itself is replaced, so TriggerTime and GetTriggerTime both report
        // midnight.
        config._resetSpinsTime._triggerTime = "00:00:00";
    }
    reader.Read("spin_cost", config._spinCost);
    if (config._spinCost < 1) {
        reader.Warn("'spin_cost' " + std::to_string(config._spinCost) + " is below 1; 1 used");
        config._spinCost = 1;
    }
    const nlohmann::json& steps = reader.Child("claim_steps");
    if (steps.is_array()) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const nlohmann::json& step = steps[i];
            const std::string where = "'claim_steps'[" + std::to_string(i) + "]";
            if (!step.is_object()) {
                reader.Warn(where + " is not an object; skipped");
                continue;
            }
            WheelTicketsClaimStepData data;
            platform::JsonRecordReader stepReader(step, source + " " + where, "WheelSpinsCurrencyConfig");
            // The starting value for a step that gives no cost_type.
            std::string costType = "FREE";
            stepReader.Read("cost_type", costType);
            stepReader.Read("tickets_amount", data._ticketsAmount);
            // Zero tickets pass; only a negative amount fails. The step is dropped whole and later
            // ones move up: if entry 1 of 0 to 2 is bad, entry 2 becomes step 1.
            if (!TryParseCostType(costType, data._costType) || data._ticketsAmount < 0) {
                stepReader.Warn("cost type \"" + costType + "\" or tickets " +
                                std::to_string(data._ticketsAmount) + " is not valid; skipped");
                continue;
            }
            config._claimSteps.push_back(data);
        }
    } else if (!steps.is_null()) {
        // A null value means no claims and passes without a warning.
        reader.Warn("'claim_steps' is not an array; no claims");
    }
    return config;
}

}  // namespace brevok::App::LuckyWheel
