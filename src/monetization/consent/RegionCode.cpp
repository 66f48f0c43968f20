/*
 * Finds the country code, from the settings store when it was already fetched today and otherwise
 * from the endpoint. Get decides between the two and is the only place that writes the cache,
 * while GetInternal does the request and marks its result as fresh or stored. Failures inside
 * GetInternal are logged and turned into the stored code, so callers get a possibly empty string
 * and not an error code.
 */
#include "monetization/consent/RegionCode.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "monetization/consent/ConsentLog.h"
#include "platform/store/Json.h"

namespace Kelvo::RegionUtility::Runtime {

// An empty base must stay empty: with the path appended the address would no longer be empty, and
// GetInternal would send a request instead of returning the stored code.
RegionCode::RegionCode(ConsentWebServices services, std::string baseUrl, bool debugBuild)
    : _services(services),
      _url(baseUrl.empty() ? std::string() : baseUrl + std::string(GeoIpPath)),
      _debugBuild(debugBuild) {}

std::string RegionCode::BodyPreview(std::string_view body) {
    if (body.empty()) {
        return "<empty>";
    }
    std::string preview(body);
    std::replace(preview.begin(), preview.end(), '\r', ' ');
    std::replace(preview.begin(), preview.end(), '\n', ' ');
    // Line breaks were swapped one for one, so the size is still that of the body: 300 characters
    // stay whole, while 301 become 300 plus the dots.
    if (preview.size() > LogBodyPreviewChars) {
        preview.resize(LogBodyPreviewChars);
        preview += "...";
    }
    return preview;
}

platform::Task<std::string> RegionCode::Get() {
    platform::ISettingsStore& store = _services.store;
    if (store.HasKey(PrefKey) && !_debugBuild) {
        // Without a date the age of the stored code is unknown, so control falls through to a
        // fetch.
        if (!store.HasKey(DateKey)) {
            // Compares calendar days, not elapsed hours: a code fetched at 23:50 is fetched again
            // at 00:10.
            ConsentLog::Log("No date saved for last successful geoip fetch.");
        } else if (store.GetString(DateKey, "") == TodayText(_services.dates)) {
            ConsentLog::Log("Not fetching geoip, since last successful fetch was less than 1 day ago.");
            co_return StoredCode();
        }
    }
    const Lookup lookup = co_await GetInternal();
    // A fresh code of another length, such as "deu", is still returned to this caller but not
    // cached, so the next call asks again. A code that came from the store must not renew the
    // date.
    if (lookup.fresh && lookup.code.size() == 2) {
        store.SetString(PrefKey, lookup.code);
        store.SetString(DateKey, TodayText(_services.dates));
        store.Save();
    }
    co_return lookup.code;
}

void RegionCode::ClearCache() {
    // The date may stay, because Get looks for the code first and fetches when it is gone.
    _services.store.DeleteKey(PrefKey);
    _services.store.Save();
}

std::string RegionCode::StoredCode() const {
    return _services.store.GetString(PrefKey, "");
}

platform::Task<RegionCode::Lookup> RegionCode::GetInternal() {
    if (_url.empty()) {
        co_return Lookup{StoredCode(), false};
    }
    try {
        const ConsentWebResult result = co_await GetWithManualTimeout(_services, _url, RequestTimeoutSeconds);
        if (result.timedOut) {
            LogGeoIpFailure("timeout", &result);
            co_return Lookup{StoredCode(), false};
        }
        if (!result.response.Ok()) {
            LogGeoIpFailure("request_failed", &result);
            co_return Lookup{StoredCode(), false};
        }
        const std::string& body = result.response.body;
        if (Trimmed(body).empty()) {
            LogGeoIpFailure("empty_body", &result);
            co_return Lookup{StoredCode(), false};
        }
        std::string code;
        // The inner try keeps unreadable answers apart from failed requests, so that their log
        // line can include the body.
        try {
            // The answer is one flat object; deeper input is refused before it is parsed.
            if (JsonNestingDepth(body) > MaxAnswerDepth) {
                throw std::invalid_argument("the answer is nested too deeply");
            }
            nlohmann::json document;
            std::string reason;
            if (!platform::Json::TryRead(body, document, reason)) {
                throw std::invalid_argument(reason);
            }
            if (!document.is_object()) {
                throw std::invalid_argument("the answer is not a JSON object");
            }
            const auto found = document.find("country_code");
            // A missing or non-string value leaves code empty and ends in the missing country_code
            // branch below.
            if (found != document.end() && found->is_string()) {
                code = found->get<std::string>();
            }
        } catch (const std::exception& error) {
            ConsentLog::LogError(fmt::format("GeoIP parse error. url={} msg={} bodyPreview={}", _url,
                                             error.what(), BodyPreview(body)));
            co_return Lookup{StoredCode(), false};
        }
        code = Trimmed(code);
        if (code.empty()) {
            ConsentLog::LogError(fmt::format("GeoIP missing country_code. url={} http={} bodyPreview={}",
                                             _url, result.response.status, BodyPreview(body)));
            co_return Lookup{StoredCode(), false};
        }
        // Runs after trimming, so " DE " becomes "de" and passes the two-character check in Get.
        // The unsigned char parameter matters because std::tolower is undefined for negative
        // values other than EOF.
        std::transform(code.begin(), code.end(), code.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        co_return Lookup{code, true};
    } catch (const std::exception& error) {
        ConsentLog::LogError(fmt::format("GeoIP request exception. url={} msg={}", _url, error.what()));
        co_return Lookup{StoredCode(), false};
    }
}

void RegionCode::LogGeoIpFailure(std::string_view reason, const ConsentWebResult* request) const {
    // A timed-out request has no valid response, so the log shows status 0 and an "<empty>" body
    // for it; a null request is handled the same way, with _url as the address.
    const long status = request == nullptr || request->timedOut ? 0 : request->response.status;
    std::string error = request == nullptr ? std::string() : request->response.error;
    if (request != nullptr && request->timedOut) {
        error = "timed out";
    }
    const std::string body = request == nullptr || request->timedOut ? std::string() : request->response.body;
    ConsentLog::LogWarning(fmt::format("GeoIP failure. reason={} url={} http={} error={} bodyPreview={}",
                                       reason, request == nullptr ? _url : request->url, status,
                                       error.empty() ? "unknown" : error, BodyPreview(body)));
}

}  // namespace Kelvo::RegionUtility::Runtime
