// The skins' configuration: the palette look-up of colour skins under style skins, and the skins
// of the neutral buildings (their building skin and their colour). Content form, in
// assets/configs/skins_config.json: {"neutral_building_skin": id, "neutral_color_skin": id}.
// Lives as long as the container. Main thread.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "battle/stats/ColorPalette.h"
#include "platform/di/Inject.h"
#include "skins/skin_system/BrevokSkin.h"

namespace Quenby::SkinSystem {
class SkinsConfigsCollection;
}

namespace brevok::Skins {

class IPaletteConfig;

struct SkinsConfigData {
    std::string NeutralBuildingSkin;
    std::string NeutralColorSkin;

    // Missing keys stay empty; unknown keys are logged and skipped.
    [[nodiscard]] static SkinsConfigData Load(const nlohmann::json& record, std::string_view source);
};

class SkinsConfig {
public:
    using Inject =
        platform::di::Inject<SkinsConfigData&, Quenby::SkinSystem::SkinsConfigsCollection&, IPaletteConfig&>;
    SkinsConfig(const SkinsConfigData& data, Quenby::SkinSystem::SkinsConfigsCollection& collection,
                IPaletteConfig& palettes)
        : _data(data), _collection(collection), _paletteConfig(palettes) {}
    SkinsConfig(const SkinsConfig&) = delete;
    SkinsConfig& operator=(const SkinsConfig&) = delete;

    [[nodiscard]] IPaletteConfig& PaletteConfig() const { return _paletteConfig; }
    // The configured skin; null (logged) when the collection has no such skin of that kind.
    [[nodiscard]] const BuildingSkin* NeutralBuildingSkin() const;
    [[nodiscard]] const ColorSkin* NeutralColorSkin() const;

    // The palette table's palette for the pair; a null skin is looked up as an empty id.
    [[nodiscard]] Gameplays::ColorPalette GetPaletteByStyleAndSkin(const StyleSkin* style,
                                                                   const ColorSkin* color) const;
    // The colour skin's id with its palette under the style.
    [[nodiscard]] Gameplays::PlayerColorSkinModel CreateColorModel(const ColorSkin* color,
                                                                   const StyleSkin* style) const;

private:
    SkinsConfigData _data;
    Quenby::SkinSystem::SkinsConfigsCollection& _collection;
    IPaletteConfig& _paletteConfig;
};

}  // namespace brevok::Skins
