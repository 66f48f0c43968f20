/*
 * Imitates a bidding SDK: Load records and writes a request, then schedules an answer that Poll
 * delivers in the Update phase. The options decide whether that answer is a bid, an error or
 * nothing at all. Settings calls made before the start has ended wait in _early, and OnStarted
 * journals them in the order they were made.
 */
#include "platform/sdk/PreBidSdk.h"

#include <utility>

namespace platform {

// The base is initialised first, so it reads options.standIn before the whole of options is moved
// into _options.
PreBidSdk::PreBidSdk(FrameLoop& loop, Options options)
    : SdkStandIn(loop, "ads_prebid", FileName, options.standIn), _options(std::move(options)) {
    _poll = Loop().Add(FramePhase::Update, [this] { Poll(); });
}

PreBidSdk::~PreBidSdk() {
    // The callback captures this, so it has to leave the loop before the object does.
    Loop().Remove(_poll);
}

void PreBidSdk::Initialize(std::string_view appId) {
    // The application id is a setting; the file only says whether one was given.
    Start([this, given = !appId.empty()](bool success) {
        // Only the flag was captured, so the text behind appId need not outlive the call. A failed
        // start journals nothing here.
        if (success) {
            Journal("initialized", given ? "app id set" : "no app id");
        }
    });
}

void PreBidSdk::EnableTesting(bool enabled) {
    _testing = enabled;
    Journal("testing", enabled ? "on" : "off");
}

void PreBidSdk::EnableLogging(bool enabled) {
    Journal("logging", enabled ? "on" : "off");
}

void PreBidSdk::UseGeoLocation(bool use) {
    Journal("geo_location", use ? "on" : "off");
}

void PreBidSdk::SetCustomMraidPolicy() {
    Journal("mraid_policy", "custom");
}

void PreBidSdk::SetSupportedMraidVersions(const std::vector<std::string>& versions) {
    _mraidVersions = versions;
    std::string joined;
    for (const std::string& version : versions) {
        // The comma goes in front of later entries only: "2.0" and "3.0" give "2.0,3.0", and an
        // empty list gives an empty detail.
        joined += joined.empty() ? version : "," + version;
    }
    Journal("mraid_versions", joined);
}

void PreBidSdk::Load(const Request& request, std::function<void(const Response&)> success,
                     std::function<void(const Error&)> failure) {
    // Recorded before any other step, so _requests also holds those that are refused a line or
    // never answered.
    _requests.push_back(request);
    // Unlike Journal, this doesn't hold the line back until the start has ended. Without a writer
    // the line is skipped, but the request is still answered.
    if (detail::JsonLineWriter* line = BeginCall("bid_request")) {
        line->Key("kind");
        line->String(request.kind == RequestKind::Banner ? "banner" : "video");
        line->Key("size");
        line->String(std::to_string(request.width) + "x" + std::to_string(request.height));
        line->Key("slot");
        line->String(request.slotId);
        line->Key("targeting");
        line->BeginObject();
        for (const auto& [key, value] : request.targeting) {
            line->Key(key);
            line->String(value);
        }
        line->EndObject();
        EndCall();
    }
    // Read when the request is made, while the start and failBids are read when the answer falls
    // due. Neither callback is called in this case.
    if (_options.neverAnswer) {
        return;
    }
    // The request is captured by copy, since the caller's object may be gone once the delay is
    // over.
    Schedule(_options.bidDelaySeconds, [this, request, success = std::move(success), failure = std::move(failure)] {
                            // A request made before the start can still get a bid if the start
                            // succeeds within the delay. When both reasons apply, the missing
                            // start wins: the error is -1, not 204.
                            if (!IsStarted() || _options.failBids) {
                                const Error error{IsStarted() ? 204 : -1,
                                                  IsStarted() ? "no bid" : "the SDK is not initialized"};
                                Journal("bid_failed", request.slotId);
                                if (failure) {
                                    failure(error);
                                }
                                return;
                            }
                            Response response{
                                request.slotId, _options.bidPrice,
                                "bid:" + request.slotId + ":" + std::to_string(_options.bidPrice)};
                            Journal("bid_received", request.slotId);
                            if (success) {
                                success(response);
                            }
                        });
}

void PreBidSdk::Poll() {
    RunDueCalls();
}

void PreBidSdk::OnStarted() {
    // Moved to a local first because Journal appends to _early while the start has not ended;
    // looping over the member itself could change it during the loop.
    std::vector<std::pair<std::string, std::string>> early = std::move(_early);
    _early.clear();
    for (const auto& [type, detail] : early) {
        Journal(type, detail);
    }
}

void PreBidSdk::Journal(std::string_view type, std::string_view detail) {
    if (!HasStartEnded()) {
        // Stored as owning strings, because the views may point to text that ends with the call,
        // such as the joined version list.
        _early.emplace_back(std::string(type), std::string(detail));
        return;
    }
    // The detail parameter doesn't hide the namespace here: a name in front of :: is looked up
    // among namespaces and types, not variables.
    if (detail::JsonLineWriter* line = BeginCall(type)) {
        line->Key("detail");
        line->String(detail);
        EndCall();
    }
}

}  // namespace platform
