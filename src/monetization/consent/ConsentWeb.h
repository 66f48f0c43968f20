// What the consent lookups share: the services they run on, the once-per-frame wait for one web
// request with a manual time-out, and the local date text of the day caches.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "app/info/IDateTimeProvider.h"
#include "monetization/consent/IInternetReachability.h"
#include "platform/async/Task.h"
#include "platform/core/Clock.h"
#include "platform/net/WebRequests.h"
#include "platform/store/ISettingsStore.h"

namespace Kelvo {

struct ConsentWebServices {
    platform::ISettingsStore& store;
    platform::IWebRequests& web;
    IInternetReachability& reachability;
    const platform::Clock& clock;
    const Dravik::AppInfo::IDateTimeProvider& dates;
};

// One request's end as the lookups see it.
struct ConsentWebResult {
    bool timedOut = false;
    platform::HttpsResponse response;  // valid unless timedOut
    std::string url;
};

// Sends a GET of url and checks it once per frame; past timeoutSeconds of real time it aborts the
// request and reports a time-out. The request is gone when the task ends.
platform::Task<ConsentWebResult> GetWithManualTimeout(const ConsentWebServices& services, std::string url,
                                                      double timeoutSeconds);

// Today's local date as "yyyy-MM-dd".
[[nodiscard]] std::string TodayText(const Dravik::AppInfo::IDateTimeProvider& dates);

// How deeply text nests JSON arrays and objects (brackets inside strings not counted).
[[nodiscard]] int JsonNestingDepth(std::string_view text);
inline constexpr int MaxAnswerDepth = 8;

// text with blanks, tabs and line breaks cut from both ends.
[[nodiscard]] std::string Trimmed(std::string_view text);

}  // namespace Kelvo
