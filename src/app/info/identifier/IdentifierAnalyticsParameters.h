// The tester flag as an SDK parameter: "is_tester" = "true" or "false".
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Dravik::AppInfo {

class IdentifierAnalyticsParameters {
public:
    static constexpr std::string_view IsTesterKey = "is_tester";

    [[nodiscard]] static std::string_view GetIsTesterValue(bool isTester) {
        return isTester ? "true" : "false";
    }
    static void ApplyTo(std::map<std::string, std::string>& parameters, bool isTester) {
        parameters[std::string(IsTesterKey)] = std::string(GetIsTesterValue(isTester));
    }
};

}  // namespace Dravik::AppInfo
