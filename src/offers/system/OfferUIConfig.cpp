/*
 * Answers which popup and button template an offer uses for a style id, with the config's own
 * values as fallback. Load fills the object from a JSON record, and both template getters search
 * the styles through FindStyle on each call. The references they return point into the config, so
 * they last no longer than it does.
 */
#include "offers/system/OfferUIConfig.h"

#include <cassert>

#include "platform/store/JsonRecordReader.h"

namespace brevok::OfferSystem {

// The first of duplicate ids wins. An empty id finds nothing, so a style with an empty Id counts
// in StyleCount but cannot be looked up.
const OfferUIConfig::StyleConfig* OfferUIConfig::FindStyle(std::string_view styleId) const {
    if (styleId.empty()) {
        return nullptr;
    }
    for (const StyleConfig& style : _styles) {
        if (style.Id == styleId) {
            return &style;
        }
    }
    return nullptr;
}

const std::string& OfferUIConfig::GetStyleId(int index) const {
    assert(index >= 0 && index < StyleCount() && "OfferUIConfig->GetStyleId: index out of range");
    return _styles[static_cast<std::size_t>(index)].Id;
}

const std::string& OfferUIConfig::GetPopupName(std::string_view styleId) const {
    const StyleConfig* style = FindStyle(styleId);
    // Popup and button fall back separately: a style with a button but an empty PopupName gives
    // the fallback popup and its own button.
    return style == nullptr || style->PopupName.empty() ? _fallbackPopupName : style->PopupName;
}

const std::string& OfferUIConfig::GetOfferButton(std::string_view styleId) const {
    const StyleConfig* style = FindStyle(styleId);
    return style == nullptr || style->ButtonTemplate.empty() ? _defaultButton : style->ButtonTemplate;
}

OfferUIConfig OfferUIConfig::Load(const nlohmann::json& record, const std::string& source) {
    OfferUIConfig config;
    platform::JsonRecordReader reader(record, source, "OfferUIConfig");
    reader.Read("id", config._id);
    reader.Read("fallback_popup_name", config._fallbackPopupName);
    reader.Read("default_button", config._defaultButton);
    const nlohmann::json& styles = reader.Child("styles");
    if (styles.is_array()) {
        for (const nlohmann::json& entry : styles) {
            platform::JsonRecordReader styleReader(entry, source + " style", "OfferUIConfig");
            StyleConfig style;
            styleReader.Read("id", style.Id);
            styleReader.Read("popup_name", style.PopupName);
            styleReader.Read("button", style.ButtonTemplate);
            config._styles.push_back(std::move(style));
        }
    } else if (!styles.is_null()) {
        // Null passes silently; another non-array value, such as an object, is reported and leaves
        // the list empty.
        reader.Warn("'styles' is not an array; no styles");
    }
    return config;
}

}  // namespace brevok::OfferSystem
