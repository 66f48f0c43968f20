#pragma once
namespace platform {
enum class HttpsOutcome;
struct HttpsGetOptions;
struct HttpsResponse;
}  // namespace platform
