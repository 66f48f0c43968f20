// The language choice's view of the localization library: languages by their names ("English"),
// never by their codes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Dravik::Localization {

class ILocalizationWrapper {
public:
    virtual ~ILocalizationWrapper() = default;

    // The offered languages in the library's order.
    [[nodiscard]] virtual std::vector<std::string> GetAllLanguages() const = 0;
    [[nodiscard]] virtual std::string GetCurrentLanguage() const = 0;
    virtual void SetLanguage(std::string_view name) = 0;
    [[nodiscard]] virtual bool IsSupportedLanguage(std::string_view name) const = 0;
    // Whether the current language, or the named one, is written right to left.
    [[nodiscard]] virtual bool IsRtl() const = 0;
    [[nodiscard]] virtual bool IsRtl(std::string_view name) const = 0;
};

}  // namespace Dravik::Localization
