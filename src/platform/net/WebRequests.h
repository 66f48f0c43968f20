// Web requests that run in the background and are polled from the main thread, the way a frame
// loop waits on a download: Get starts an HTTPS GET (see Net.h for its rules) and returns at once;
// the caller checks IsDone once per frame, reads the response when it is done and may Abort at any
// time (the request then ends as Cancelled within about 50 ms). Destroying a request aborts it and
// waits for its thread. IWebRequests is the seam tests replace with a fake transport.
// Main thread only, apart from the request's own thread.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/Net.h"

namespace platform {

class IWebRequest {
public:
    virtual ~IWebRequest() = default;
    [[nodiscard]] virtual const std::string& Url() const = 0;
    // True once the response is final (any outcome).
    [[nodiscard]] virtual bool IsDone() const = 0;
    // The response; valid once IsDone is true.
    [[nodiscard]] virtual const HttpsResponse& Response() const = 0;
    // Abandons the request; a done request stays as it is.
    virtual void Abort() = 0;
};

class IWebRequests {
public:
    virtual ~IWebRequests() = default;
    // Starts a GET of url with a whole-request time-out.
    [[nodiscard]] virtual std::unique_ptr<IWebRequest> Get(std::string_view url,
                                                           std::chrono::milliseconds timeout) = 0;
};

// The real transport: one thread per request running HttpsGet with its certificate checks.
class HttpsWebRequests final : public IWebRequests {
public:
    explicit HttpsWebRequests(HttpsGetOptions options = {}) : _options(std::move(options)) {}
    [[nodiscard]] std::unique_ptr<IWebRequest> Get(std::string_view url,
                                                   std::chrono::milliseconds timeout) override;

private:
    HttpsGetOptions _options;
};

}  // namespace platform
