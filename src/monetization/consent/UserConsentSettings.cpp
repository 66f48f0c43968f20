/*
 * Fills the consent settings from a JSON document, keeps the list of countries that need the
 * consent form, and checks the order of the flow's steps. A new object starts with two built-in
 * lists: the GDPR region, which nothing here changes later, and the consent-form list, which
 * UpdateCountries may replace with a cached or downloaded one. Load should run before
 * UpdateCountries and CheckSteps, because they read the address, the debug flag and the step names
 * it sets. Downloaded text is stored as one trimmed string, and SplitCodes parses it again when it
 * is read back.
 */
#include "monetization/consent/UserConsentSettings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "app/remote_configs/VersionStringAttribute.h"
#include "monetization/consent/ConsentLog.h"

namespace Kelvo {
namespace {

// One shared list, built on the first call. "ch" has to stay last, because BuiltInCmpCountries
// drops the final entry by position.
const std::vector<std::string>& BuiltInGdprRegion() {
    static const std::vector<std::string> codes = {
        "at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de", "gr", "hu", "ie", "it", "lv", "lt",
        "lu", "mt", "nl", "pl", "pt", "ro", "sk", "si", "es", "se", "uk", "gb", "no", "li", "is", "ch"};
    return codes;
}

// Copies the 33 region codes without the last one, "ch", then adds "br" and "ch", which gives 34
// entries and no duplicate.
std::vector<std::string> BuiltInCmpCountries() {
    std::vector<std::string> codes(BuiltInGdprRegion().begin(), BuiltInGdprRegion().end() - 1);
    codes.emplace_back("br");
    codes.emplace_back("ch");
    return codes;
}

// The match is exact and case-sensitive: "de" is found in the built-in lists, "DE" is not. Callers
// must pass a code in the letter case the list uses.
bool Contains(const std::vector<std::string>& codes, std::string_view code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

UserConsentSettings::UserConsentSettings(ConsentWebServices services)
    : _services(services),
      _cmpCountryCodes(BuiltInCmpCountries()),
      _gdprRegionCountryCodes(BuiltInGdprRegion()) {}

// Writes over the current values, so a key that is absent leaves its field alone.
void UserConsentSettings::Load(const nlohmann::json& document, std::string_view source) {
    if (!document.is_object()) {
        ConsentLog::LogError(
            fmt::format("{}: the settings are not a JSON object; built-in values are used", source));
        return;
    }
    const auto text = [&](const std::string& key, const nlohmann::json& value, std::string& field) {
        if (!value.is_string()) {
            // The value kept is not logged: one of these fields is the SDK's key.
            ConsentLog::LogWarning(
                fmt::format("{}: '{}' is not a text; the earlier value is kept", source, key));
            return;
        }
        field = value.get<std::string>();
    };
    for (const auto& [key, value] : document.items()) {
        if (key == "termsLink") {
            text(key, value, termsLink);
        } else if (key == "privacyLink") {
            text(key, value, privacyLink);
        } else if (key == "companyName") {
            text(key, value, companyName);
        } else if (key == "companyLogo") {
            text(key, value, companyLogo);
        } else if (key == "termsPrivacyVersion") {
            text(key, value, TermsPrivacyVersion);
            // The check is left out for a value of the wrong kind, because the field then still
            // holds an earlier version that this document did not supply.
            if (value.is_string()) {
                (void)Quenby::RemoteConfigs::VersionStringAttribute::Check(TermsPrivacyVersion, source, key);
            }
        } else if (key == "secondHeaderLogo") {
            text(key, value, secondHeaderLogo);
        } else if (key == "popupPrefab") {
            text(key, value, popupPrefab);
        } else if (key == "geoIpBaseUrl") {
            text(key, value, geoIpBaseUrl);
        } else if (key == "cmpRegionsBaseUrl") {
            text(key, value, cmpRegionsBaseUrl);
        } else if (key == "consentFormAppKey") {
            text(key, value, consentFormAppKey);
        } else if (key == "debugBuild") {
            if (value.is_boolean()) {
                debugBuild = value.get<bool>();
            } else {
                ConsentLog::LogWarning(fmt::format("{}: 'debugBuild' is not a bool; kept false", source));
            }
        } else if (key == "steps") {
            if (!value.is_array()) {
                ConsentLog::LogWarning(fmt::format("{}: 'steps' is not a list; no steps", source));
                continue;
            }
            // Cleared only once the value is known to be a list, so the document replaces the
            // earlier steps instead of adding to them. An empty list leaves no steps, which
            // CheckSteps rejects.
            steps.clear();
            for (const auto& step : value) {
                if (step.is_string()) {
                    steps.push_back(step.get<std::string>());
                } else {
                    ConsentLog::LogWarning(fmt::format("{}: a step name is not a text; skipped", source));
                }
            }
        } else {
            ConsentLog::LogWarning(fmt::format("{}: unknown key '{}' skipped", source, key));
        }
    }
}

bool UserConsentSettings::IsCmpRequiredForCountry(std::string_view code) const {
    return Contains(_cmpCountryCodes, code);
}

bool UserConsentSettings::IsCountryInGdprRegion(std::string_view code) const {
    return Contains(_gdprRegionCountryCodes, code);
}

// For "at, be,," the pieces are "at", " be", "" and "", and the result is {"at", "be"}. Duplicates
// and letter case are left as they come.
std::vector<std::string> UserConsentSettings::SplitCodes(std::string_view text) {
    std::vector<std::string> codes;
    std::size_t start = 0;
    // The bound includes text.size() so that a trailing comma, or an empty text, gives one last
    // empty piece; substr accepts a start equal to the size.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        std::string code = Trimmed(text.substr(start, end - start));
        if (!code.empty()) {
            codes.push_back(std::move(code));
        }
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return codes;
}

// Tries today's cache, then the download, then an older cache, then the list already in memory.
// The failures handled here are logged, not reported to the caller, and they leave the stored date
// alone, so they do not mark the day as done.
platform::Task<void> UserConsentSettings::UpdateCountries() {
    ConsentLog::Log("Try update CMP countries list.");
    platform::ISettingsStore& store = _services.store;
    // A debug build passes over this shortcut and goes on to the download. The dates are compared
    // as text for equality, so a stored date later than today counts as stale too.
    if (!debugBuild && store.HasKey(CountryCodesKey) && store.HasKey(CountryCodesDateKey) &&
        store.GetString(CountryCodesDateKey, "") == TodayText(_services.dates)) {
        _cmpCountryCodes = SplitCodes(store.GetString(CountryCodesKey, ""));
        ConsentLog::Log("Using cached CMP countries list, since last update was today");
        co_return;
    }
    if (cmpRegionsBaseUrl.empty()) {
        ConsentLog::Log("No CMP countries list address is set, using cached one");
        UseCachedCmpCountriesList();
        co_return;
    }
    if (!_services.reachability.IsInternetReachable()) {
        ConsentLog::Log("Can't download CMP countries list, no internet connection, using cached one");
        UseCachedCmpCountriesList();
        co_return;
    }
    const ConsentWebResult result = co_await GetWithManualTimeout(
        _services, cmpRegionsBaseUrl + std::string(CmpCountriesPath), RequestTimeoutSeconds);
    if (result.timedOut) {
        ConsentLog::Log("UpdateCountries: manual timeout");
        UseCachedCmpCountriesList();
        co_return;
    }
    if (!result.response.Ok()) {
        ConsentLog::Log("Failed to download CMP countries list: " + result.response.error);
        UseCachedCmpCountriesList();
        co_return;
    }
    const std::string body = Trimmed(result.response.body);
    std::vector<std::string> codes = SplitCodes(body);
    // A successful response can still hold no codes, for example ", ,". Accepting it would empty
    // the list, and IsCmpRequiredForCountry would then return false for every country.
    if (codes.empty()) {
        ConsentLog::LogWarning("Downloaded CMP countries list is empty");
        UseCachedCmpCountriesList();
        co_return;
    }
    _cmpCountryCodes = std::move(codes);
    ConsentLog::Log("Using downloaded country list: " + body);
    // Reached only when the body gave at least one code. The date must go with the codes, since it
    // is what lets the next call today use them without a download.
    store.SetString(CountryCodesKey, body);
    store.SetString(CountryCodesDateKey, TodayText(_services.dates));
    store.Save();
    ConsentLog::Log("CMP countries list updated and saved.");
}

// Ignores the stored date, as an old download is preferred to the built-in list. With no stored
// codes the member is not touched.
void UserConsentSettings::UseCachedCmpCountriesList() {
    if (_services.store.HasKey(CountryCodesKey)) {
        const std::string text = _services.store.GetString(CountryCodesKey, "");
        _cmpCountryCodes = SplitCodes(text);
        ConsentLog::Log("Using cached CMP countries list from the settings store: " + text);
    } else {
        ConsentLog::Log("Using built-in CMP countries list");
    }
}

// Compares the first position of each step, with -1 for one not found; fail throws, so later rules
// run only if the earlier ones hold. {"GdprStep", "CmpStep", "AttStep"} gives 0, 1, 2 and passes,
// while {"GdprStep", "AttStep", "CmpStep"} gives att 1 and cmp 2 and fails. Other names are
// ignored, but one placed before GdprStep breaks the rule that it comes first.
void UserConsentSettings::CheckSteps() const {
    int gdpr = -1;
    int cmp = -1;
    int att = -1;
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        const std::string& step = steps[static_cast<std::size_t>(i)];
        if (step == "GdprStep" && gdpr < 0) {
            gdpr = i;
        } else if (step == "CmpStep" && cmp < 0) {
            cmp = i;
        } else if ((step == "AttStep" || step == "PrewarmedAttStep") && att < 0) {
            att = i;
        }
    }
    const auto fail = [](std::string_view text) { throw std::logic_error(ConsentLog::Prefixed(text)); };
    if (gdpr < 0) {
        fail("GDPR step is required!");
    }
    if (gdpr != 0) {
        fail("GDPR step should be first!");
    }
    if (cmp < 0) {
        fail("CMP step is required!");
    }
    if (cmp < gdpr) {
        fail("CMP step should be after GDPR step!");
    }
    if (att < 0) {
        fail("ATT step is required for IOS 14.5+!");
    }
    if (att < cmp) {
        fail("ATT step should be after CMP step!");
    }
}

}  // namespace Kelvo
