/*
 * Reads the locale from the environment and opens links through SDL. Current picks the variable
 * and leaves the text to Parse, which cuts off encoding and modifier, splits language from country
 * and maps three language codes. An unknown locale comes back as empty fields, an unopened link as
 * false.
 */
#include "platform/sdk/DeviceLocale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <SDL2/SDL.h>

#include "platform/core/Log.h"

namespace platform {

DeviceLocaleInfo DeviceLocale::Parse(std::string_view posixName) {
    // With neither mark present this is npos and substr keeps the whole name; "ar_EG.UTF-8@latin"
    // becomes "ar_EG".
    const std::size_t end = posixName.find_first_of(".@");
    std::string_view name = posixName.substr(0, end);
    if (name.empty() || name == "C" || name == "POSIX") {
        return {};
    }
    DeviceLocaleInfo info;
    const std::size_t split = name.find_first_of("_-");
    info.language = std::string(name.substr(0, split));
    std::transform(info.language.begin(), info.language.end(), info.language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (split != std::string_view::npos) {
        info.country = std::string(name.substr(split + 1));
    }
    // The phone's bridge reports the legacy codes of these languages, as the device's Locale does.
    if (info.language == "he") {
        info.language = "iw";
    } else if (info.language == "id") {
        info.language = "in";
    } else if (info.language == "yi") {
        info.language = "ji";
    }
    return info;
}

DeviceLocaleInfo DeviceLocale::Current() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            // The first non-empty variable decides even if it parses to nothing: LC_ALL "C" with
            // LANG "pt_BR.UTF-8" gives an empty result.
            return Parse(value);
        }
    }
    return {};
}

bool DeviceLocale::OpenLink(std::string_view url) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetNumVideoDisplays() <= 0) {
        Log::Info("DeviceLocale", "OpenLink", "no screen to open a link on: " + std::string(url));
        return false;
    }
    // A string_view need not end in a null character, so SDL gets a copy that does.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("DeviceLocale", "OpenLink", std::string("the link did not open: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
