// Stand-in for the pre-bid ad network's SDK: started with an application id, it answers bid
// requests for a banner or video slot (size, slot id, the mediation network that receives the bid,
// custom targeting values) with a bid response or an error after the bid delay of real time.
// Failures and requests that never answer are switchable (tests, developer tools). See SdkStandIn.h
// for the file ("ads_prebid.jsonl"). Main thread only; lives in the app container and goes before
// its loop.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/SdkStandIn.h"

namespace platform {

class PreBidSdk final : public SdkStandIn {
public:
    enum class RequestKind { Banner = 0, Video = 1 };
    struct Request {
        RequestKind kind = RequestKind::Banner;
        int width = 0;
        int height = 0;
        std::string slotId;
        std::string network;  // the mediation network the bid is for
        std::vector<std::pair<std::string, std::string>> targeting;

        void PutCustomTargeting(std::string_view key, std::string_view value) {
            targeting.emplace_back(std::string(key), std::string(value));
        }
    };
    struct Response {
        std::string slotId;
        double price = 0.0;
        std::string text;  // what the mediation SDK receives
    };
    struct Error {
        int code = 0;
        std::string message;
    };
    struct Options {
        SdkStandInOptions standIn;
        double bidDelaySeconds = 0.2;
        double bidPrice = 0.015;
        bool failBids = false;
        bool neverAnswer = false;
    };

    static constexpr std::string_view FileName = "ads_prebid.jsonl";
    // The keys the mediation SDK and the pre-bid SDK agree on for a response and an error.
    static constexpr std::string_view ResponseKey = "prebid_response";
    static constexpr std::string_view ErrorKey = "prebid_error";
    // The pre-bid network's own privacy targeting key.
    static constexpr std::string_view OwnPrivacyKey = "prebid_privacy";

    PreBidSdk(FrameLoop& loop, Options options);
    ~PreBidSdk() override;

    void Initialize(std::string_view appId);
    void EnableTesting(bool enabled);
    void EnableLogging(bool enabled);
    void UseGeoLocation(bool use);
    [[nodiscard]] bool IsLocationEnabled() const { return false; }
    void SetCustomMraidPolicy();
    void SetSupportedMraidVersions(const std::vector<std::string>& versions);
    [[nodiscard]] const std::vector<std::string>& SupportedMraidVersions() const { return _mraidVersions; }

    // Sends the request; exactly one of success and failure runs later, unless the SDK never answers.
    void Load(const Request& request, std::function<void(const Response&)> success,
              std::function<void(const Error&)> failure);
    // Every request loaded so far, oldest first.
    [[nodiscard]] const std::vector<Request>& LoadedRequests() const { return _requests; }
    [[nodiscard]] bool IsTesting() const { return _testing; }

    void SetFailBids(bool fail) { _options.failBids = fail; }
    void SetNeverAnswer(bool never) { _options.neverAnswer = never; }

private:
    void Poll();
    void Journal(std::string_view type, std::string_view detail);
    // Calls made before the start has ended are written once it has.
    void OnStarted() override;

    Options _options;
    std::vector<Request> _requests;
    std::vector<std::pair<std::string, std::string>> _early;
    std::vector<std::string> _mraidVersions;
    LoopCallbackId _poll = 0;
    bool _testing = false;
};

}  // namespace platform
