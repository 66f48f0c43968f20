/*
 * Helpers for the consent lookups: a polled web request with its own deadline, the day text used
 * as a cache stamp, and text checks run on an answer before it is used.
 */
#include "monetization/consent/ConsentWeb.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/async/FrameAwaitables.h"

namespace Kelvo {

platform::Task<ConsentWebResult> GetWithManualTimeout(const ConsentWebServices& services, std::string url,
                                                      double timeoutSeconds) {
    ConsentWebResult result;
    result.url = url;
    const auto timeout = std::chrono::milliseconds(static_cast<long long>(timeoutSeconds * 1000.0));
    std::unique_ptr<platform::IWebRequest> request = services.web.Get(url, timeout);
    const double started = services.clock.RealtimeSinceStartup();
    while (!request->IsDone()) {
        // IsDone is tested first, so an answer that is ready by this frame is used even past the
        // deadline. On a time-out, response keeps its default value and must not be read.
        if (services.clock.RealtimeSinceStartup() - started > timeoutSeconds) {
            request->Abort();
            result.timedOut = true;
            co_return result;
        }
        co_await platform::NextFrame();
    }
    result.response = request->Response();
    co_return result;
}

std::string TodayText(const Dravik::AppInfo::IDateTimeProvider& dates) {
    const app::DateTime now = dates.Now();
    return fmt::format("{:04}-{:02}-{:02}", now.Year(), now.Month(), now.Day());
}

int JsonNestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets after it stay uncounted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Depth is raised before the comparison: {"a":[1]} gives 2, and text without brackets
            // gives 0.
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Blank or empty text ends here, before npos could enter the length arithmetic below.
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace Kelvo
