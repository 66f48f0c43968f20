#include "platform/ui/Localization.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/store/Json.h"

namespace platform {

int Localization::LoadFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        Log::Warning("Localization", "LoadFolder", "no folder " + folder.string());
        return 0;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Sorted, so the load order and its messages do not depend on the file system.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (const auto& path : files) {
        std::ifstream stream(path, std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        nlohmann::json document = Json::Read(text.str(), JsonComments::Allowed);
        if (document.is_discarded() || !document.is_object()) {
            Log::Error("Localization", "LoadFolder", path.string() + ": not a JSON object of terms");
            continue;
        }
        LoadLanguage(path.stem().string(), document, path.string());
        ++loaded;
    }
    return loaded;
}

void Localization::LoadLanguage(const std::string& language, const nlohmann::json& terms,
                                std::string_view source) {
    if (!terms.is_object()) {
        Log::Error("Localization", "LoadLanguage", std::string(source) + ": not a JSON object of terms");
        return;
    }
    _languages[language];
    Flatten(language, terms, "", source);
    ++_version;
}

void Localization::Flatten(const std::string& language, const nlohmann::json& node, const std::string& prefix,
                           std::string_view source) {
    for (const auto& [key, value] : node.items()) {
        const std::string term = prefix.empty() ? key : prefix + "/" + key;
        if (value.is_object()) {
            Flatten(language, value, term, source);
        } else if (value.is_string()) {
            _languages[language][term] = value.get<std::string>();
        } else {
            Log::Warning("Localization", "LoadLanguage",
                         std::string(source) + ": " + term + ": the value is not a text; skipped");
        }
    }
}

void Localization::SetTerm(const std::string& language, const std::string& term, std::string text) {
    _languages[language][term] = std::move(text);
    ++_version;
}

namespace {

// The base language of a code, lower case: "pt-BR" and "pt_br" give "pt".
std::string BaseLanguage(std::string_view code) {
    std::string base(code.substr(0, code.find_first_of("-_")));
    std::transform(base.begin(), base.end(), base.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return base;
}

}  // namespace

bool Localization::IsRightToLeftCode(std::string_view code) {
    // Hebrew and Yiddish also come by their legacy codes "iw" and "ji".
    static constexpr std::string_view RightToLeft[] = {"ar", "he", "iw", "fa", "ur", "yi", "ji", "ps", "sd", "ug"};
    const std::string base = BaseLanguage(code);
    return std::find(std::begin(RightToLeft), std::end(RightToLeft), base) != std::end(RightToLeft);
}

bool Localization::IsHindiCode(std::string_view code) {
    return BaseLanguage(code) == "hi";
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> names;
    for (const auto& [name, terms] : _languages) {
        names.push_back(name);
    }
    return names;
}

bool Localization::HasLanguage(std::string_view language) const {
    return _languages.find(language) != _languages.end();
}

void Localization::SetLanguage(std::string language) {
    if (!HasLanguage(language)) {
        Log::Warning("Localization", "SetLanguage", "no terms for language '" + language + "'");
    }
    if (language == _language) {
        return;
    }
    _language = std::move(language);
    ++_version;
    LanguageChanged.Invoke();
}

bool Localization::TryGetTranslation(std::string_view term, std::string& out) const {
    for (const std::string* language : {&_language, &_fallback}) {
        auto terms = _languages.find(*language);
        if (terms == _languages.end()) {
            continue;
        }
        auto found = terms->second.find(term);
        if (found != terms->second.end()) {
            out = found->second;
            return true;
        }
    }
    return false;
}

bool Localization::TryGetTranslationIn(std::string_view language, std::string_view term, std::string& out) const {
    auto terms = _languages.find(language);
    if (terms == _languages.end()) {
        return false;
    }
    auto found = terms->second.find(term);
    if (found == terms->second.end()) {
        return false;
    }
    out = found->second;
    return true;
}

std::string Localization::Translate(std::string_view term) const {
    std::string text;
    if (TryGetTranslation(term, text)) {
        return text;
    }
    if (!term.empty() && _reportedMissing.insert(std::string(term)).second) {
        Log::Warning(
            "Localization", "Translate",
            "no text for term '" + std::string(term) + "' in '" + _language + "' or '" + _fallback + "'");
    }
    return std::string(term);
}

std::string Localization::Translate(std::string_view term, const LocalizationParameters& parameters) const {
    return Format(Translate(term), parameters);
}

std::string Localization::Format(std::string_view text, const LocalizationParameters& parameters) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('{', i);
        if (open == std::string_view::npos) {
            result.append(text.substr(i));
            break;
        }
        result.append(text.substr(i, open - i));
        const std::size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) {
            result.append(text.substr(open));
            break;
        }
        const std::string_view name = text.substr(open + 1, close - open - 1);
        auto found = std::find_if(parameters.begin(), parameters.end(),
                                  [name](const auto& parameter) { return parameter.first == name; });
        if (found != parameters.end()) {
            result.append(found->second);
            i = close + 1;
        } else {
            // Not ours (or no value): keep the brace and look again after it.
            result.push_back('{');
            i = open + 1;
        }
    }
    return result;
}

}  // namespace platform
