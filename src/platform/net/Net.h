// HTTPS GET: one blocking request on libcurl, for remote configuration and content downloads.
//
// Only https:// URLs are fetched, with the peer's certificate and host name checked against the
// system's trusted roots (or the given CA file); plain http, other schemes and malformed URLs are
// refused before anything is sent, and redirects may only lead to https. The body is capped: a
// response past maxBytes is abandoned. HttpsGet blocks, so the caller runs it on a worker task and
// may set *cancel from any thread to end it early (checked at least every 50 ms). Failures are
// logged as warnings with the URL's scheme, host and path only (query and credentials left out).
// Thread-safe; each call is independent.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class HttpsOutcome {
    Ok,         // a 2xx response, body complete
    Refused,    // not an https URL, malformed, a bad argument, or a redirect off https
    Failed,     // no connection, TLS or certificate failure, broken transfer
    HttpError,  // the server answered with a status outside 2xx
    TimedOut,
    TooLarge,  // the body would pass maxBytes
    Cancelled,
};

struct HttpsGetOptions {
    std::size_t maxBytes = 16 * 1024 * 1024;
    // Set to true from any thread to abandon the request; null: never cancelled.
    const std::atomic<bool>* cancel = nullptr;
    // PEM file of the roots to trust instead of the system's; empty: the system's.
    std::string caFile;
};

struct HttpsResponse {
    HttpsOutcome outcome = HttpsOutcome::Failed;
    long status = 0;    // the HTTP status when the server answered
    std::string body;   // the whole body for Ok and HttpError, empty otherwise
    std::string error;  // why it failed; empty for Ok
    [[nodiscard]] bool Ok() const { return outcome == HttpsOutcome::Ok; }
};

// Lower-case name of an outcome: "ok", "refused", "failed", "http error", ...
std::string_view HttpsOutcomeName(HttpsOutcome outcome);

// Fetches url within timeout (the whole request, which must be positive).
[[nodiscard]] HttpsResponse HttpsGet(std::string_view url, std::chrono::milliseconds timeout,
                                     const HttpsGetOptions& options = {});

}  // namespace platform
