// The modifier and objective of a daily-operations battle, saved as the block
// "daily_operation_level" and sent as "modifier_id" and "objective_id" with the battle's events.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "services/analytics/core/BaseAnalyticsEventData.h"
#include "services/analytics/saves/ISerializedAnalyticsEventData.h"

namespace brevok::App::DailyOperations::Analytics {

class DailyOperationsLevelAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData,
                                                     public Dravik::Analytics::ISerializedAnalyticsEventData {
public:
    static constexpr std::string_view PREFS_KEY = "daily_operation_level";
    // GetData sends the ids under these two names. They are separate from the JSON keys of the
    // saved block, so changing one here leaves existing saves readable.
    static constexpr const char* modifier_id = "modifier_id";
    static constexpr const char* objective_id = "objective_id";

    // nlohmann's get<T>() first makes an empty object and then fills it through from_json, so the
    // type has to stay default-constructible.
    DailyOperationsLevelAnalyticsEventData() = default;
    DailyOperationsLevelAnalyticsEventData(std::string modifierId, std::string objectiveId)
        : _modifierId(std::move(modifierId)), _objectiveId(std::move(objectiveId)) {}

    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;
    [[nodiscard]] const std::string& ModifierId() const { return _modifierId; }
    [[nodiscard]] const std::string& ObjectiveId() const { return _objectiveId; }
    // Uses the member names themselves as JSON keys, so a saved block looks like {"_modifierId":
    // "a", "_objectiveId": "b"}. Renaming a member changes the format, and reading a block that
    // lacks either key throws.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(DailyOperationsLevelAnalyticsEventData, _modifierId, _objectiveId)

private:
    std::string _modifierId;
    std::string _objectiveId;
};

}  // namespace brevok::App::DailyOperations::Analytics
