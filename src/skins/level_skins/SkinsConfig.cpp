/*
 * Reads the neutral skin ids from JSON and turns them into skins of the collection and colour
 * palettes. Load only copies the ids; whether such a skin exists is checked on each later look-up,
 * where a bad id is logged and gives null. The colour methods accept those nulls, so a result of
 * NeutralColorSkin can go straight into CreateColorModel.
 */
#include "skins/level_skins/SkinsConfig.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "skins/level_skins/IPaletteConfig.h"
#include "skins/skin_system/SkinsConfigsCollection.h"

namespace brevok::Skins {
namespace {

// The cast gives null both for an unknown id and for a skin of another kind, so the two cases
// share one error. The method argument is the caller's name for the log.
template <class TSkin>
const TSkin* FindOfKind(const Quenby::SkinSystem::SkinsConfigsCollection& collection, const std::string& id,
                        const char* method) {
    const auto* skin = dynamic_cast<const TSkin*>(collection.FindSkin(id));
    if (skin == nullptr) {
        platform::Log::Error("SkinsConfig", method, "no skin '" + id + "' of that kind");
    }
    return skin;
}

}  // namespace

SkinsConfigData SkinsConfigData::Load(const nlohmann::json& record, std::string_view source) {
    SkinsConfigData data;
    if (!record.is_object()) {
        platform::Log::Warning("SkinsConfigData", "Load", std::string(source) + ": not an object");
        return data;
    }
    for (const auto& [key, value] : record.items()) {
        // Picks the field to write, or null for an unknown key. For example,
        // {"neutral_color_skin": 5} finds its field, but the number fails the string test, so the
        // field stays empty and a warning is logged.
        std::string* target = key == "neutral_building_skin" ? &data.NeutralBuildingSkin
                              : key == "neutral_color_skin"  ? &data.NeutralColorSkin
                                                             : nullptr;
        if (target == nullptr) {
            platform::Log::Warning("SkinsConfigData", "Load",
                                   std::string(source) + ": unknown key '" + key + "' skipped");
        } else if (value.is_string()) {
            *target = value.get<std::string>();
        } else {
            platform::Log::Warning("SkinsConfigData", "Load",
                                   std::string(source) + ": '" + key + "' is not a skin id");
        }
    }
    return data;
}

const BuildingSkin* SkinsConfig::NeutralBuildingSkin() const {
    return FindOfKind<BuildingSkin>(_collection, _data.NeutralBuildingSkin, "NeutralBuildingSkin");
}

const ColorSkin* SkinsConfig::NeutralColorSkin() const {
    return FindOfKind<ColorSkin>(_collection, _data.NeutralColorSkin, "NeutralColorSkin");
}

Gameplays::ColorPalette SkinsConfig::GetPaletteByStyleAndSkin(const StyleSkin* style,
                                                              const ColorSkin* color) const {
    // The explicit views give both branches one type, so the empty literal needs no string built
    // for it.
    return _paletteConfig.GetPaletteByStyleAndSkin(style != nullptr ? std::string_view(style->Id()) : "",
                                                   color != nullptr ? std::string_view(color->Id()) : "");
}

Gameplays::PlayerColorSkinModel SkinsConfig::CreateColorModel(const ColorSkin* color,
                                                              const StyleSkin* style) const {
    // A null colour still gives a usable model: an empty id and the palette looked up for that id.
    return {color != nullptr ? color->Id() : std::string(), GetPaletteByStyleAndSkin(style, color)};
}

}  // namespace brevok::Skins
