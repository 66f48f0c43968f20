// The GDPR window's texts in one language, as the localization asset lists them.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Localization.h"

namespace Kelvo {

struct UserConsentLanguage {
    static constexpr std::string_view PlaceholderCompany = "<companyname>";
    static constexpr std::string_view ArabicIso = "ar";
    static constexpr std::string_view ThaiIso = "th";
    static constexpr std::string_view HebrewIso = "iw-IL";
    static constexpr std::string_view HindiIso = "hi";

    std::string languageIso;
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;

    [[nodiscard]] bool IsArabic() const { return languageIso == ArabicIso; }
    [[nodiscard]] bool IsThai() const { return languageIso == ThaiIso; }
    [[nodiscard]] bool IsHindi() const { return platform::Localization::IsHindiCode(languageIso); }
    [[nodiscard]] bool IsHebrew() const { return languageIso == HebrewIso; }
    // A right-to-left description keeps the lines it brings.
    [[nodiscard]] bool GoesOverflow() const { return platform::Localization::IsRightToLeftCode(languageIso); }
};

}  // namespace Kelvo
