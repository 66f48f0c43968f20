/*
 * Names the net types so that a header can refer to them by pointer or reference alone.
 */
#pragma once
namespace platform {
enum class HttpsOutcome;
struct HttpsGetOptions;
struct HttpsResponse;
class IWebRequest;
class IWebRequests;
class HttpsWebRequests;
}  // namespace platform
