// The consent library's settings asset ("configs/user_consent_settings"): the GDPR window's links,
// company data, terms-and-privacy version and template, the names of the flow's steps, the two
// lookup endpoints and the consent-form SDK's key (settings, empty by default), and the list of
// countries that need the consent form. The list starts as the built-in one and is refreshed from
// "<base>/cmpregions" (plain text, comma-separated) at most once a local calendar day
// ("CMP_CountryCodes", "CMP_CountryCodesDate"); every failure keeps the cached or built-in list,
// and every entry is trimmed. Lives as long as the manager; main thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "monetization/consent/ConsentWeb.h"
#include "platform/async/Task.h"

namespace Kelvo {

class UserConsentSettings {
public:
    static constexpr std::string_view GdprSettingsFileName = "configs/user_consent_settings";
    static constexpr std::string_view CmpCountriesPath = "/cmpregions";
    static constexpr std::string_view CountryCodesKey = "CMP_CountryCodes";
    static constexpr std::string_view CountryCodesDateKey = "CMP_CountryCodesDate";
    static constexpr double RequestTimeoutSeconds = 7.0;

    explicit UserConsentSettings(ConsentWebServices services);

    // Reads the asset's fields; unknown keys and values of the wrong kind are logged with source and
    // skipped. A termsPrivacyVersion that is no version is logged as an error and kept.
    void Load(const nlohmann::json& document, std::string_view source);

    std::string termsLink;
    std::string privacyLink;
    std::string companyName;
    std::string companyLogo;  // a sprite name; empty: no logo
    std::string TermsPrivacyVersion = "1.0";
    std::string secondHeaderLogo;
    std::string popupPrefab = "ui/consent/gdpr_window";
    std::vector<std::string> steps;
    std::string geoIpBaseUrl;
    std::string cmpRegionsBaseUrl;
    std::string consentFormAppKey;
    bool debugBuild = false;

    [[nodiscard]] const std::vector<std::string>& Steps() const { return steps; }
    [[nodiscard]] bool IsCmpRequiredForCountry(std::string_view code) const;
    [[nodiscard]] bool IsCountryInGdprRegion(std::string_view code) const;
    [[nodiscard]] const std::vector<std::string>& CmpCountryCodes() const { return _cmpCountryCodes; }
    // Refreshes the consent-form country list.
    platform::Task<void> UpdateCountries();
    // Throws std::logic_error with the first problem of the step order: GDPR first, then the
    // consent form, then tracking authorisation.
    void CheckSteps() const;

    // Entries of a comma-separated list, each trimmed; empty entries dropped.
    [[nodiscard]] static std::vector<std::string> SplitCodes(std::string_view text);

private:
    void UseCachedCmpCountriesList();

    ConsentWebServices _services;
    std::vector<std::string> _cmpCountryCodes;
    std::vector<std::string> _gdprRegionCountryCodes;
};

}  // namespace Kelvo
