// Localization: terms translated per language, with parameters.
//
// Each language is one JSON file named after its code (assets/localization/
// en.json): an object of term -> text, where nested objects make paths
// ("Menu": {"Play": "Play"} is the term "Menu/Play"). Texts take parameters:
// "{0}", "{1}" by position and "{name}" by name; a placeholder without a
// value stays as written. A term missing in the current language falls back
// to the fallback language, then to the term itself (each miss is logged
// once). Version() changes with every language switch or load, so texts can
// tell they must translate again. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Event.h"

namespace platform {

// Parameter name -> value; positional parameters are named "0", "1", ...
using LocalizationParameters = std::vector<std::pair<std::string, std::string>>;

class Localization {
public:
    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // Loads every *.json in folder as a language named after the file; returns
    // how many loaded. Bad files and non-text values are logged with their file and key.
    int LoadFolder(const std::filesystem::path& folder);
    // Adds (or merges into) a language from a parsed document; source names it in messages.
    void LoadLanguage(const std::string& language, const nlohmann::json& terms, std::string_view source);
    // Adds one term; replaces an existing one.
    void SetTerm(const std::string& language, const std::string& term, std::string text);

    [[nodiscard]] std::vector<std::string> Languages() const;
    [[nodiscard]] bool HasLanguage(std::string_view language) const;
    [[nodiscard]] const std::string& Language() const { return _language; }
    // Switches language and raises LanguageChanged; an unknown language is logged and kept anyway
    // (texts then fall back).
    void SetLanguage(std::string language);
    [[nodiscard]] const std::string& FallbackLanguage() const { return _fallback; }
    void SetFallbackLanguage(std::string language) { _fallback = std::move(language); }

    // The text of term in the current language or the fallback; false when neither has it.
    bool TryGetTranslation(std::string_view term, std::string& out) const;
    // The text of term in the given language only, whatever the current one; false when it has none.
    bool TryGetTranslationIn(std::string_view language, std::string_view term, std::string& out) const;
    // The translation, or the term itself when there is none (logged once per term).
    [[nodiscard]] std::string Translate(std::string_view term) const;
    // Translate, then fill the parameters.
    [[nodiscard]] std::string Translate(std::string_view term,
                                        const LocalizationParameters& parameters) const;
    // Whether a language code ("ar", "he-IL", "iw") names a language written right to left; the
    // text renderer orders such text, these tell layouts that care (alignment, wrapping).
    [[nodiscard]] static bool IsRightToLeftCode(std::string_view code);
    // Whether a language code ("hi", "hi-IN") is Hindi, whose layouts get their own treatment.
    [[nodiscard]] static bool IsHindiCode(std::string_view code);

    // Fills "{0}" / "{name}" placeholders of text.
    [[nodiscard]] static std::string Format(std::string_view text, const LocalizationParameters& parameters);

    [[nodiscard]] std::uint64_t Version() const { return _version; }
    Event<> LanguageChanged;

private:
    void Flatten(const std::string& language, const nlohmann::json& node, const std::string& prefix,
                 std::string_view source);

    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> _languages;
    std::string _language = "en";
    std::string _fallback = "en";
    mutable std::set<std::string, std::less<>> _reportedMissing;
    std::uint64_t _version = 1;
};

}  // namespace platform
