// The device's country from a geo-IP endpoint ("<base>/mycountry", a JSON object with a string
// "country_code"), cached in the settings store for the rest of the local calendar day
// ("CMP_region_code", "CMP_date_country_fetched"). Every failure falls back to the stored code (or
// none); only a fresh valid answer (two characters) is stored and dated, so a failed lookup never
// re-stamps yesterday's code with today's date. An empty base address asks nothing and gives the
// stored code at once. Main thread; the lookup polls its request once per frame.
#pragma once

#include <string>
#include <string_view>

#include "monetization/consent/ConsentWeb.h"
#include "platform/async/Task.h"

namespace Kelvo::RegionUtility::Runtime {

class RegionCode {
public:
    static constexpr std::string_view GeoIpPath = "/mycountry";
    static constexpr std::string_view PrefKey = "CMP_region_code";
    static constexpr std::string_view DateKey = "CMP_date_country_fetched";
    static constexpr double RequestTimeoutSeconds = 7.0;
    static constexpr std::size_t LogBodyPreviewChars = 300;

    // baseUrl: the endpoint's base address (a setting; empty: never asked). debugBuild asks on every start.
    RegionCode(ConsentWebServices services, std::string baseUrl, bool debugBuild);

    // The country code in lower case, possibly empty.
    platform::Task<std::string> Get();
    // Deletes the stored code.
    void ClearCache();

    // "<empty>", or text on one line cut to 300 characters followed by "...".
    [[nodiscard]] static std::string BodyPreview(std::string_view body);

private:
    struct Lookup {
        std::string code;
        bool fresh = false;  // answered by the endpoint now, not taken from the store
    };

    platform::Task<Lookup> GetInternal();
    [[nodiscard]] std::string StoredCode() const;
    void LogGeoIpFailure(std::string_view reason, const ConsentWebResult* request) const;

    ConsentWebServices _services;
    std::string _url;
    bool _debugBuild = false;
};

}  // namespace Kelvo::RegionUtility::Runtime
