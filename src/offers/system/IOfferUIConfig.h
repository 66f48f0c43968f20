// How one offer looks: the popup and the menu-button template of each style, with fallbacks.
#pragma once

#include <string>
#include <string_view>

namespace brevok::OfferSystem {

class IOfferUIConfig {
public:
    virtual ~IOfferUIConfig() = default;
    // The offer id this config serves.
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual int StyleCount() const = 0;
    // The style id at index (0 <= index < StyleCount).
    [[nodiscard]] virtual const std::string& GetStyleId(int index) const = 0;
    // The style's popup name; the fallback for an empty or unknown style id or an empty name.
    [[nodiscard]] virtual const std::string& GetPopupName(std::string_view styleId) const = 0;
    // The style's button template; the default for an empty or unknown style id or no template.
    [[nodiscard]] virtual const std::string& GetOfferButton(std::string_view styleId) const = 0;
};

}  // namespace brevok::OfferSystem
