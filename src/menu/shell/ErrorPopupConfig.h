// The purchase error popup's contents by error type, with a fallback type, read from JSON:
//   {"fallbackType": 0, "contents": [{"type": 10, "icon": "sprite", "title": "term", "description": "term"}]}
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace brevok::Menu {

enum class IAPErrorType { Default = 0, UserCancelled = 10, HasReceipt = 20, NoInternet = 30 };

struct ErrorContent {
    IAPErrorType _iapErrorType = IAPErrorType::Default;
    std::string _icon;
    std::string _errorTypeTextLocalizedString;
    std::string _errorDescriptionLocalizedString;

    [[nodiscard]] IAPErrorType IapErrorType() const { return _iapErrorType; }
    [[nodiscard]] const std::string& Icon() const { return _icon; }
    [[nodiscard]] const std::string& ErrorTypeTextLocalizedString() const {
        return _errorTypeTextLocalizedString;
    }
    [[nodiscard]] const std::string& ErrorDescriptionLocalizedString() const {
        return _errorDescriptionLocalizedString;
    }
};

class ErrorPopupConfig {
public:
    ErrorPopupConfig() = default;
    ErrorPopupConfig(IAPErrorType fallback, std::vector<ErrorContent> contents)
        : _iapErrorType(fallback), _errorContentList(std::move(contents)) {}

    static ErrorPopupConfig Load(const nlohmann::json& document, std::string_view source);

    // The first content of type; false when none.
    bool TryGet(IAPErrorType type, ErrorContent& content) const;
    // The content of type, else of the fallback type, else an empty content.
    [[nodiscard]] ErrorContent Get(IAPErrorType type) const;

private:
    IAPErrorType _iapErrorType = IAPErrorType::Default;
    std::vector<ErrorContent> _errorContentList;
};

}  // namespace brevok::Menu
