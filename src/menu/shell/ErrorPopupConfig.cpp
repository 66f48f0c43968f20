/*
 * Turns the JSON list of purchase errors into content records and looks them up by error type.
 * Load never fails on a non-object document: it warns and returns an empty config, for which each
 * lookup ends in empty content.
 */
#include "menu/shell/ErrorPopupConfig.h"

#include "platform/core/Log.h"

namespace brevok::Menu {

ErrorPopupConfig ErrorPopupConfig::Load(const nlohmann::json& document, std::string_view source) {
    ErrorPopupConfig config;
    if (!document.is_object()) {
        platform::Log::Warning("ErrorPopupConfig", "Load", std::string(source) + ": expected an object");
        return config;
    }
    // The number is cast unchecked, so a value outside the enum is kept and simply matches no
    // named type.
    config._iapErrorType = static_cast<IAPErrorType>(document.value("fallbackType", 0));
    for (const auto& record : document.value("contents", nlohmann::json::array())) {
        if (!record.is_object()) {
            continue;
        }
        ErrorContent content;
        content._iapErrorType = static_cast<IAPErrorType>(record.value("type", 0));
        content._icon = record.value("icon", "");
        content._errorTypeTextLocalizedString = record.value("title", "");
        content._errorDescriptionLocalizedString = record.value("description", "");
        config._errorContentList.push_back(std::move(content));
    }
    return config;
}

bool ErrorPopupConfig::TryGet(IAPErrorType type, ErrorContent& content) const {
    for (const ErrorContent& entry : _errorContentList) {
        if (entry.IapErrorType() == type) {
            // content is written only on a match, which lets Get try a second type with the same
            // variable.
            content = entry;
            return true;
        }
    }
    return false;
}

ErrorContent ErrorPopupConfig::Get(IAPErrorType type) const {
    ErrorContent content;
    // With entries for 0 and 10 and fallback 0, asking for 30 misses first and then returns the
    // entry of 0.
    if (TryGet(type, content) || TryGet(_iapErrorType, content)) {
        return content;
    }
    return ErrorContent{};
}

}  // namespace brevok::Menu
