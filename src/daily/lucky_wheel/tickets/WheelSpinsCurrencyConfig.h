// The wheel tickets' day: the local time of day of the daily reset, what one spin costs and the
// day's ticket claims in the order they are offered. Loaded from
// configs/lucky_wheel/wheel_spins_currency.json. A plain value.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/types/ECostType.h"

namespace brevok::App::LuckyWheel {

// A time of day as "hh:mm:ss" (two digits each, hours 00-23).
struct DayTimeData {
    std::string _triggerTime = "00:00:00";

    [[nodiscard]] const std::string& TriggerTime() const { return _triggerTime; }
    // True when the text parses.
    [[nodiscard]] bool IsCorrectTimeFormat() const;
    // The time of day since midnight; midnight when the text does not parse.
    [[nodiscard]] std::chrono::seconds GetTriggerTime() const;
};

// One claim of the day: free when the cost type has the FREE bit, else paid by a rewarded ad.
struct WheelTicketsClaimStepData {
    app::ECostType _costType = app::ECostType::FREE;
    int _ticketsAmount = 0;

    [[nodiscard]] app::ECostType CostType() const { return _costType; }
    [[nodiscard]] int TicketsAmount() const { return _ticketsAmount; }
    [[nodiscard]] bool IsFree() const;
};

struct WheelSpinsCurrencyConfig {
    DayTimeData _resetSpinsTime;
    int _spinCost = 1;
    std::vector<WheelTicketsClaimStepData> _claimSteps;

    [[nodiscard]] const DayTimeData& ResetSpinsTime() const { return _resetSpinsTime; }
    [[nodiscard]] int SpinCost() const { return _spinCost; }
    [[nodiscard]] const std::vector<WheelTicketsClaimStepData>& ClaimSteps() const { return _claimSteps; }

    // Keys "reset_spins_time" ("hh:mm:ss"), "spin_cost", "claim_steps" ([{"cost_type": "FREE",
    // "tickets_amount": 5}]). A reset time that does not parse is logged and midnight is used; a
    // spin cost below 1 is logged and 1 is used.
    [[nodiscard]] static WheelSpinsCurrencyConfig Load(const nlohmann::json& json, const std::string& source);
};

}  // namespace brevok::App::LuckyWheel
