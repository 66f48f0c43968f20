/*
 * Runs each GET on a thread of its own and gives the caller an object to poll. The thread fills in
 * the response and then raises the done flag, so a caller that waits for IsDone reads it without a
 * lock.
 */
#include "platform/net/WebRequests.h"

#include <atomic>
#include <thread>

namespace platform {
namespace {

class HttpsWebRequest final : public IWebRequest {
public:
    HttpsWebRequest(std::string url, std::chrono::milliseconds timeout, HttpsGetOptions options)
        : _url(std::move(url)) {
        // The thread watches this object's own flag; a cancel pointer set in the given options is
        // replaced.
        options.cancel = &_cancel;
        _thread = std::thread([this, timeout, options] {
            HttpsResponse response = HttpsGet(_url, timeout, options);
            _response = std::move(response);
            // Pairs with the acquire load in IsDone: whoever sees true also sees the finished
            // _response.
            _done.store(true, std::memory_order_release);
        });
    }
    ~HttpsWebRequest() override {
        // Set before the join, which could otherwise last the whole time-out.
        _cancel.store(true);
        _thread.join();
    }
    HttpsWebRequest(const HttpsWebRequest&) = delete;
    HttpsWebRequest& operator=(const HttpsWebRequest&) = delete;

    [[nodiscard]] const std::string& Url() const override { return _url; }
    [[nodiscard]] bool IsDone() const override { return _done.load(std::memory_order_acquire); }
    [[nodiscard]] const HttpsResponse& Response() const override { return _response; }
    void Abort() override { _cancel.store(true); }

private:
    std::string _url;
    std::atomic<bool> _cancel{false};
    std::atomic<bool> _done{false};
    HttpsResponse _response;
    // Last: it starts after the members it writes exist.
    std::thread _thread;
};

}  // namespace

std::unique_ptr<IWebRequest> HttpsWebRequests::Get(std::string_view url, std::chrono::milliseconds timeout) {
    return std::make_unique<HttpsWebRequest>(std::string(url), timeout, _options);
}

}  // namespace platform
