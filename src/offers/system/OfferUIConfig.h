// The UI styles of one offer: a fallback popup name, a default button template and a list of
// styles, each with its own popup and button (templates are named by their assets/ui path).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "offers/system/IOfferUIConfig.h"

namespace brevok::OfferSystem {

class OfferUIConfig final : public IOfferUIConfig {
public:
    struct StyleConfig {
        std::string Id;
        std::string PopupName;
        std::string ButtonTemplate;
    };

    OfferUIConfig() = default;
    OfferUIConfig(std::string id, std::string fallbackPopupName, std::string defaultButton,
                  std::vector<StyleConfig> styles)
        : _id(std::move(id)),
          _fallbackPopupName(std::move(fallbackPopupName)),
          _defaultButton(std::move(defaultButton)),
          _styles(std::move(styles)) {}

    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] int StyleCount() const override { return static_cast<int>(_styles.size()); }
    [[nodiscard]] const std::string& GetStyleId(int index) const override;
    [[nodiscard]] const std::string& GetPopupName(std::string_view styleId) const override;
    [[nodiscard]] const std::string& GetOfferButton(std::string_view styleId) const override;

    // "id", "fallback_popup_name", "default_button", "styles": [{"id", "popup_name", "button"}].
    [[nodiscard]] static OfferUIConfig Load(const nlohmann::json& record, const std::string& source);

private:
    [[nodiscard]] const StyleConfig* FindStyle(std::string_view styleId) const;

    std::string _id;
    std::string _fallbackPopupName;
    std::string _defaultButton;
    std::vector<StyleConfig> _styles;
};

}  // namespace brevok::OfferSystem
