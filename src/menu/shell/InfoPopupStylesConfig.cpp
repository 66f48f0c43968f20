/*
 * Reads popup styles from JSON over built-in defaults and finds them by id. Missing parts cost
 * only themselves: an absent colour, duration or fallback keeps the value set in the header, and a
 * bad colour is logged without dropping its style. Load works record by record through ReadStyle,
 * which reads each colour through ReadColor.
 */
#include "menu/shell/InfoPopupStylesConfig.h"

#include <string>

#include "platform/core/Log.h"

namespace brevok::Menu {

std::string_view InfoPopupStyleIdName(EInfoPopupStyleId id) {
    switch (id) {
        case EInfoPopupStyleId::NONE:
            return "NONE";
        case EInfoPopupStyleId::INFO:
            return "INFO";
        case EInfoPopupStyleId::WARNING:
            return "WARNING";
    }
    // Reached by numbers outside the enum, such as an id of 15 cast from JSON.
    return "UNKNOWN";
}

namespace {

void ReadColor(const nlohmann::json& record, const char* key, platform::Color& out, std::string_view source) {
    auto found = record.find(key);
    if (found == record.end()) {
        // An absent key is normal and is not logged, unlike a value that cannot be parsed.
        return;
    }
    // The type test must come first, because get<std::string> throws on a JSON value that is not a
    // string.
    if (!found->is_string() || !platform::Color::TryParseHex(found->get<std::string>(), out)) {
        platform::Log::Warning("InfoPopupStylesConfig", "Load",
                               std::string(source) + ": '" + key + "' is not a colour; default kept");
    }
}

InfoPopupStyle ReadStyle(const nlohmann::json& record, std::string_view source) {
    InfoPopupStyle style;
    if (!record.is_object()) {
        // A record that is not an object still yields a style: the built-in colours under id NONE.
        return style;
    }
    style._id = static_cast<EInfoPopupStyleId>(record.value("id", 0));
    ReadColor(record, "main", style._mainGradient, source);
    ReadColor(record, "line", style._lineGradient, source);
    ReadColor(record, "outline", style._textFontMaterialOutline, source);
    ReadColor(record, "text", style._textColor, source);
    return style;
}

}  // namespace

InfoPopupStylesConfig InfoPopupStylesConfig::Load(const nlohmann::json& document, std::string_view source) {
    InfoPopupStylesConfig config;
    if (!document.is_object()) {
        platform::Log::Warning("InfoPopupStylesConfig", "Load", std::string(source) + ": expected an object");
        return config;
    }
    config._defaultShowDuration = document.value("defaultShowDuration", config._defaultShowDuration);
    for (const auto& record : document.value("styles", nlohmann::json::array())) {
        config._styles.push_back(ReadStyle(record, source));
    }
    if (auto fallback = document.find("fallback"); fallback != document.end()) {
        config._fallbackStyle = ReadStyle(*fallback, source);
    }
    return config;
}

// The first match wins when ids repeat. If only id 10 is listed, asking for WARNING (20) logs a
// warning and returns the fallback. The result refers into this config, so it must not be kept
// longer than the config lives.
const InfoPopupStyle& InfoPopupStylesConfig::GetStyle(EInfoPopupStyleId styleId) const {
    for (const InfoPopupStyle& style : _styles) {
        if (style.Id() == styleId) {
            return style;
        }
    }
    platform::Log::Warning(
        "InfoPopupStylesConfig", "GetStyle",
        "Style with id " + std::string(InfoPopupStyleIdName(styleId)) + " not found. Using fallback style.");
    return _fallbackStyle;
}

}  // namespace brevok::Menu
