// The tester flag as an SDK parameter: "is_tester" = "true" or "false".
#pragma once

#include <any>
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
    // The same for parameters of any value type; the flag is stored as its text.
    static void ApplyTo(std::map<std::string, std::any>& parameters, bool isTester) {
        parameters[std::string(IsTesterKey)] = std::string(GetIsTesterValue(isTester));
    }
};

}  // namespace Dravik::AppInfo
