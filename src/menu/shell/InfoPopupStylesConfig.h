// The looks of the info popup by style id and its default show time, read from a JSON asset:
//   {"defaultShowDuration": 2, "styles": [{"id": 10, "main": "#..", "line": "#..", "text": "#..",
//    "outline": "#.."}], "fallback": {...}}
// GetStyle answers an unknown id with the fallback style (logged).
#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/Color.h"

namespace brevok::Menu {

enum class EInfoPopupStyleId { NONE = 0, INFO = 10, WARNING = 20 };

[[nodiscard]] std::string_view InfoPopupStyleIdName(EInfoPopupStyleId id);

struct InfoPopupStyle {
    EInfoPopupStyleId _id = EInfoPopupStyleId::NONE;
    platform::Color _mainGradient{46, 58, 102, 255};
    platform::Color _lineGradient{255, 212, 90, 255};
    platform::Color _textFontMaterialOutline{0, 0, 0, 160};
    platform::Color _textColor{255, 255, 255, 255};

    [[nodiscard]] EInfoPopupStyleId Id() const { return _id; }
    [[nodiscard]] platform::Color MainGradient() const { return _mainGradient; }
    [[nodiscard]] platform::Color LineGradient() const { return _lineGradient; }
    [[nodiscard]] platform::Color TextFontMaterialOutline() const { return _textFontMaterialOutline; }
    [[nodiscard]] platform::Color TextColor() const { return _textColor; }
};

class InfoPopupStylesConfig {
public:
    InfoPopupStylesConfig() = default;
    InfoPopupStylesConfig(float defaultShowDuration, std::vector<InfoPopupStyle> styles,
                          InfoPopupStyle fallback)
        : _defaultShowDuration(defaultShowDuration), _styles(std::move(styles)), _fallbackStyle(fallback) {}

    static InfoPopupStylesConfig Load(const nlohmann::json& document, std::string_view source);

    [[nodiscard]] float DefaultShowDuration() const { return _defaultShowDuration; }
    [[nodiscard]] const std::vector<InfoPopupStyle>& Styles() const { return _styles; }
    [[nodiscard]] const InfoPopupStyle& GetStyle(EInfoPopupStyleId styleId) const;

private:
    float _defaultShowDuration = 2.0f;
    std::vector<InfoPopupStyle> _styles;
    InfoPopupStyle _fallbackStyle;
};

}  // namespace brevok::Menu
