/*
 * Translates between the names callers use and the codes the library uses. The constructor fills
 * _offered from the shipped list, in its order, and then sets the library's language; the list
 * does not change afterwards, and name lookups search it. The current language is not stored here
 * but worked out from the library's code at each call.
 */
#include "services/localization/TermsLocalizationWrapper.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/sdk/DeviceLocale.h"
#include "platform/ui/Localization.h"

namespace Dravik::Localization {

TermsLocalizationWrapper::TermsLocalizationWrapper(platform::Localization& library, LanguagesConfig& config,
                                                   platform::DeviceLocale* device)
    : _library(library) {
    // Entries are copied, so the config is not needed after construction.
    for (const LanguageEntry& entry : config.languages) {
        if (_library.HasLanguage(entry.code)) {
            _offered.push_back(entry);
        } else {
            platform::Log::Warning("TermsLocalizationWrapper", "TermsLocalizationWrapper",
                                   "no terms for " + entry.name + " ('" + entry.code + "'); not offered");
        }
    }
    // Must follow the loop, because both PickLanguage and GetLanguageCode search _offered. With
    // nothing offered the pick is empty and the library's language is left as it is.
    const std::string pick = PickLanguage(device);
    if (!pick.empty()) {
        _library.SetLanguage(GetLanguageCode(pick));
    }
}

// Tries the device's language, then English, then the first offered entry. For example, a device
// reporting "iw" is looked up as "he", so an offered entry with the code "he" gives its name.
std::string TermsLocalizationWrapper::PickLanguage(platform::DeviceLocale* device) const {
    if (device != nullptr) {
        const platform::DeviceLocaleInfo locale = device->Current();
        // "iw" and "ji" are how phones report Hebrew and Yiddish.
        std::string language = locale.language == "iw" ? "he" : locale.language == "ji" ? "yi" : locale.language;
        for (const LanguageEntry& entry : _offered) {
            // The codes must match exactly, and an empty device language matches no entry.
            if (!language.empty() && entry.code == language) {
                return entry.name;
            }
        }
    }
    if (Find(English) != nullptr) {
        return std::string(English);
    }
    return _offered.empty() ? std::string() : _offered.front().name;
}

std::vector<std::string> TermsLocalizationWrapper::GetAllLanguages() const {
    std::vector<std::string> names;
    names.reserve(_offered.size());
    for (const LanguageEntry& entry : _offered) {
        names.push_back(entry.name);
    }
    return names;
}

std::string TermsLocalizationWrapper::GetCurrentLanguage() const {
    for (const LanguageEntry& entry : _offered) {
        if (entry.code == _library.Language()) {
            return entry.name;
        }
    }
    return std::string(English);
}

void TermsLocalizationWrapper::SetLanguage(std::string_view name) {
    if (const LanguageEntry* entry = Find(name)) {
        _library.SetLanguage(entry->code);
    }
}

bool TermsLocalizationWrapper::IsSupportedLanguage(std::string_view name) const {
    return Find(name) != nullptr;
}

// Judged by the library's code directly, so it does not depend on that code being in the list.
bool TermsLocalizationWrapper::IsRtl() const {
    return platform::Localization::IsRightToLeftCode(_library.Language());
}

bool TermsLocalizationWrapper::IsRtl(std::string_view name) const {
    const LanguageEntry* entry = Find(name);
    // A name that is not offered counts as left to right.
    return entry != nullptr && platform::Localization::IsRightToLeftCode(entry->code);
}

std::string TermsLocalizationWrapper::GetLanguageCode(std::string_view name) const {
    const LanguageEntry* entry = Find(name);
    return entry != nullptr ? entry->code : std::string();
}

// Names are compared exactly, so "english" does not find "English". The pointer refers into
// _offered and stays valid because the list is fixed after construction.
const LanguageEntry* TermsLocalizationWrapper::Find(std::string_view name) const {
    auto found = std::find_if(_offered.begin(), _offered.end(),
                              [name](const LanguageEntry& entry) { return entry.name == name; });
    return found != _offered.end() ? &*found : nullptr;
}

}  // namespace Dravik::Localization
