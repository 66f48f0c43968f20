/*
 * Turns a destination mask into readable text by testing it against a table of single bits and
 * remembering which bits found a name.
 */
#include "services/analytics/core/EAnalytic.h"

#include <array>
#include <utility>

namespace Dravik::Analytics {
namespace {

// Row order is output order. A new enum bit needs a row here and a larger array size, or masks
// that contain it print as numbers.
constexpr std::array<std::pair<EAnalytic, std::string_view>, 9> Names{{
    {EAnalytic::ATTRIBUTION, "ATTRIBUTION"},
    {EAnalytic::SOCIAL, "SOCIAL"},
    {EAnalytic::REGIONAL_ANALYTICS, "REGIONAL_ANALYTICS"},
    {EAnalytic::CLOUD, "CLOUD"},
    {EAnalytic::GAME_TELEMETRY, "GAME_TELEMETRY"},
    {EAnalytic::LIVEOPS_TELEMETRY, "LIVEOPS_TELEMETRY"},
    {EAnalytic::MEDIATION, "MEDIATION"},
    {EAnalytic::SHORT_VIDEO, "SHORT_VIDEO"},
    {EAnalytic::WEB_PORTAL, "WEB_PORTAL"},
}};

}  // namespace

std::string EAnalyticName(EAnalytic value) {
    if (value == EAnalytic::NONE) {
        return "NONE";
    }
    std::string text;
    EAnalytic named = EAnalytic::NONE;
    for (const auto& [bit, name] : Names) {
        if ((value & bit) != EAnalytic::NONE) {
            if (!text.empty()) {
                text += ", ";
            }
            text += name;
            named |= bit;
        }
    }
    // 12 is 4 + 8 and gives "REGIONAL_ANALYTICS, CLOUD". For 516, named stops at 4, so the result
    // is "516" and not a partial list.
    if (named != value) {
        // Bits we have no name for: show the whole number like an unnamed enum value.
        return std::to_string(static_cast<std::uint32_t>(value));
    }
    return text;
}

}  // namespace Dravik::Analytics
