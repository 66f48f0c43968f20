// Analytics destinations as bits. A mask names the back ends an event is for; a wrapper takes part in
// a call when all of its own bits are in the mask. Bits without a wrapper are legal and reach nobody.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Dravik::Analytics {

enum class EAnalytic : std::uint32_t {
    NONE = 0,
    ATTRIBUTION = 1,
    SOCIAL = 2,
    REGIONAL_ANALYTICS = 4,
    CLOUD = 8,
    GAME_TELEMETRY = 16,
    LIVEOPS_TELEMETRY = 32,
    MEDIATION = 64,
    SHORT_VIDEO = 128,
    WEB_PORTAL = 256,
};

constexpr EAnalytic operator|(EAnalytic a, EAnalytic b) {
    return static_cast<EAnalytic>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr EAnalytic operator&(EAnalytic a, EAnalytic b) {
    return static_cast<EAnalytic>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr EAnalytic operator~(EAnalytic a) {
    return static_cast<EAnalytic>(~static_cast<std::uint32_t>(a));
}
constexpr EAnalytic& operator|=(EAnalytic& a, EAnalytic b) {
    return a = a | b;
}
constexpr EAnalytic& operator&=(EAnalytic& a, EAnalytic b) {
    return a = a & b;
}

// A mask from its numeric value (12, 44, 36, 1 ...).
constexpr EAnalytic AnalyticMask(std::uint32_t bits) {
    return static_cast<EAnalytic>(bits);
}

// True when every bit of `own` lies in `mask`; an empty `own` passes every mask.
constexpr bool IsInMask(EAnalytic own, EAnalytic mask) {
    return (own & ~mask) == EAnalytic::NONE;
}

// The member name of a single bit ("CLOUD"); a combination gives the names joined by ", " and an
// unknown bit its number, the way the logs have always shown them.
std::string EAnalyticName(EAnalytic value);

}  // namespace Dravik::Analytics
