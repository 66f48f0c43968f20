/*
 * Turns the localization document into a list of texts per language, chooses one entry and hands
 * out its strings. Load has to come before a language is chosen, because SetLanguage searches the
 * loaded list. The choice is kept as an index, and the getters for the chosen texts go through
 * Current, which throws while that index is not valid. GetLanguageIso reads the device and leaves
 * the choice alone.
 */
#include "monetization/consent/UserConsentLocalization.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/core.h>

#include "monetization/consent/ConsentLog.h"
#include "monetization/consent/ConsentWeb.h"

namespace Kelvo {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// "pt-br" gives "pt"; "th" has no hyphen, so substr runs to the end and returns it whole. The
// result is a view into code and must not outlive it.
std::string_view BaseLanguage(std::string_view code) {
    return code.substr(0, code.find('-'));
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern matches at any position, so the loop below would never end.
    if (from.empty()) {
        return;
    }
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again. With "Abc" put in at 0, the next search starts at 3.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The built-in Hebrew description, one line each; the company's name follows on a line of its own.
constexpr std::string_view HebrewLines[] = {
    "ברוכים הבאים! לפני שמתחילים לשחק,",
    "אנא קראו ואשרו את תנאי השימוש",
    "ואת מדיניות הפרטיות של",
};

}  // namespace

void UserConsentLocalization::Load(const nlohmann::json& document, std::string_view source) {
    const auto found = document.is_object() ? document.find("localizations") : document.end();
    // Returns before the list is cleared, so entries from an earlier Load stay.
    if (found == document.end() || !found->is_array()) {
        ConsentLog::LogError(fmt::format("{}: no 'localizations' list", source));
        return;
    }
    localizations.clear();
    for (std::size_t i = 0; i < found->size(); ++i) {
        const nlohmann::json& entry = (*found)[i];
        if (!entry.is_object()) {
            ConsentLog::LogWarning(fmt::format("{}: localizations[{}] is not an object; skipped", source, i));
            continue;
        }
        UserConsentLanguage language;
        for (const auto& [key, value] : entry.items()) {
            // A null pointer marks an unknown key. A value of the wrong type leaves its field
            // empty but does not drop the entry.
            std::string* field = key == "languageIso"         ? &language.languageIso
                                 : key == "GDPRDescription"   ? &language.GDPRDescription
                                 : key == "GDPRAcceptButton"  ? &language.GDPRAcceptButton
                                 : key == "GDPRHeader"        ? &language.GDPRHeader
                                 : key == "GDPRTermsButton"   ? &language.GDPRTermsButton
                                 : key == "GDPRPrivacyButton" ? &language.GDPRPrivacyButton
                                                              : nullptr;
            if (field == nullptr) {
                ConsentLog::LogWarning(
                    fmt::format("{}: localizations[{}]: unknown key '{}' skipped", source, i, key));
            } else if (!value.is_string()) {
                ConsentLog::LogWarning(
                    fmt::format("{}: localizations[{}]: '{}' is not a text", source, i, key));
            } else {
                *field = value.get<std::string>();
            }
        }
        // Also catches a languageIso that was not a text, since it was left empty above.
        if (language.languageIso.empty()) {
            ConsentLog::LogWarning(
                fmt::format("{}: localizations[{}] has no languageIso; skipped", source, i));
            continue;
        }
        localizations.push_back(std::move(language));
    }
}

std::string UserConsentLocalization::GetLanguageIso() const {
    const platform::DeviceLocaleInfo locale = _locale.Current();
    if (locale.language.empty()) {
        ConsentLog::Log("locale null");
        return {};
    }
    std::string joined = locale.country.empty() ? locale.language : locale.language + "-" + locale.country;
    ConsentLog::Log("Android lang: " + joined);
    // At most language and country.
    const std::size_t first = joined.find('-');
    // A language that brings its own subtag loses the country: "zh-Hant-TW" has its second hyphen
    // at 7 and is cut to "zh-Hant".
    const std::size_t second = first == std::string::npos ? std::string::npos : joined.find('-', first + 1);
    if (second != std::string::npos) {
        joined.resize(second);
    }
    const std::string code = Lower(joined);
    ConsentLog::Log("Lang ISO " + code);
    return code;
}

// Expects code in lower case. The exact pass covers the whole list before the base pass starts, so
// list order cannot beat an exact match: with pt-PT then pt-BR, "pt-br" gives 1, while "pt-ao"
// gives 0.
int UserConsentLocalization::Find(std::string_view code) const {
    for (std::size_t i = 0; i < localizations.size(); ++i) {
        if (Lower(localizations[i].languageIso) == code) {
            return static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < localizations.size(); ++i) {
        // The view points into Lower's temporary, which lives until this comparison ends; keeping
        // it in a variable would leave it dangling.
        if (BaseLanguage(Lower(localizations[i].languageIso)) == BaseLanguage(code)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void UserConsentLocalization::SetLanguage(std::string_view code) {
    const std::string lower = Lower(code);
    const int index = Find(lower);
    // Thrown before either field changes, so a failed call keeps the previous choice.
    if (index < 0) {
        throw std::runtime_error(ConsentLog::Prefixed(fmt::format("No GDPR texts for language '{}'", lower)));
    }
    currentLanguageIndex = index;
    // Keeps the entry's own spelling, not the requested code: asking for "pt-ao" may store
    // "pt-PT".
    currentLanguage = localizations[static_cast<std::size_t>(index)].languageIso;
}

void UserConsentLocalization::OnEnable() {
    // A device without any locale (a desktop started under "C") reads the English texts; a locale
    // the asset lacks still fails.
    const std::string code = GetLanguageIso();
    SetLanguage(code.empty() ? std::string(EnglishIso) : code);
}

const UserConsentLanguage& UserConsentLocalization::Current() const {
    // The size is cast to int so that the comparison stays signed; the list is public and can
    // change after the choice.
    if (currentLanguageIndex < 0 || currentLanguageIndex >= static_cast<int>(localizations.size())) {
        throw std::runtime_error(ConsentLog::Prefixed("No GDPR language is chosen"));
    }
    return localizations[static_cast<std::size_t>(currentLanguageIndex)];
}

std::string UserConsentLocalization::GetGDPRHeaderLocalized() const {
    return Trimmed(Current().GDPRHeader);
}

std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized() const {
    return Trimmed(Current().GDPRTermsButton);
}

std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized() const {
    return Trimmed(Current().GDPRPrivacyButton);
}

std::string UserConsentLocalization::GetAcceptText() const {
    return Trimmed(Current().GDPRAcceptButton);
}

std::string UserConsentLocalization::GetGDPRDescriptionLocalized(std::string_view companyName) const {
    const UserConsentLanguage& language = Current();
    // Compares the entry's own spelling with "iw-IL", so an entry coded "iw" takes the ordinary
    // path below. For Hebrew the asset's description is not used.
    if (language.IsHebrew()) {
        return HebrewDescription(companyName);
    }
    // Works on a copy, so the stored text keeps its placeholder for a later call with another
    // name.
    std::string description = language.GDPRDescription;
    ReplaceAll(description, UserConsentLanguage::PlaceholderCompany, companyName);
    return Trimmed(description);
}

std::string UserConsentLocalization::HebrewDescription(std::string_view companyName) {
    std::string out;
    for (std::string_view line : HebrewLines) {
        out += line;
        out.push_back('\n');
    }
    // The lines above each end in a newline, so the name stands alone on the fourth line with none
    // after it.
    out += companyName;
    return out;
}

}  // namespace Kelvo
