// The GDPR window's texts for the device's language ("configs/user_consent_localization"): the
// entry whose code equals the device's language code, else the first with the same base language;
// with neither, choosing fails (std::runtime_error) and the window is not shown. Texts come out
// trimmed and in logical order (the text renderer shapes them and orders right-to-left runs); the
// description carries the company name (Hebrew: the built-in description).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "monetization/consent/UserConsentLanguage.h"
#include "platform/sdk/DeviceLocale.h"

namespace Kelvo {

class UserConsentLocalization {
public:
    static constexpr std::string_view EnglishIso = "en-US";
    static constexpr std::string_view FileName = "configs/user_consent_localization";

    explicit UserConsentLocalization(const platform::DeviceLocale& locale) : _locale(locale) {}

    // Reads the entries; bad entries are logged with source and skipped.
    void Load(const nlohmann::json& document, std::string_view source);
    // Chooses the entry of the device's language, English when the device has none (throws when
    // the asset has no entry for it).
    void OnEnable();

    // The device's language code in lower case ("pt-br"); empty when the device has no locale.
    [[nodiscard]] std::string GetLanguageIso() const;
    [[nodiscard]] std::string GetCurrentLanguage() const { return GetLanguageIso(); }
    // Chooses the entry for code (lower-cased); throws std::runtime_error when none fits.
    void SetLanguage(std::string_view code);
    [[nodiscard]] const std::string& CurrentLanguage() const { return currentLanguage; }

    [[nodiscard]] bool GetIsHindi() const { return Current().IsHindi(); }
    [[nodiscard]] bool GetIsThai() const { return Current().IsThai(); }
    [[nodiscard]] bool GetIsArabic() const { return Current().IsArabic(); }
    [[nodiscard]] bool IsOverflowRequired() const { return Current().GoesOverflow(); }

    [[nodiscard]] std::string GetGDPRHeaderLocalized() const;
    [[nodiscard]] std::string GetGDPRDescriptionLocalized(std::string_view companyName) const;
    [[nodiscard]] std::string GetGDPRTermsButtonTextLocalized() const;
    [[nodiscard]] std::string GetGDPRPrivacyButtonTextLocalized() const;
    [[nodiscard]] std::string GetAcceptText() const;

    // The built-in Hebrew description, one line each, with the company name on the last line.
    [[nodiscard]] static std::string HebrewDescription(std::string_view companyName);

    std::vector<UserConsentLanguage> localizations;
    std::string currentLanguage;
    int currentLanguageIndex = -1;

private:
    [[nodiscard]] const UserConsentLanguage& Current() const;
    [[nodiscard]] int Find(std::string_view code) const;

    const platform::DeviceLocale& _locale;
};

}  // namespace Kelvo
