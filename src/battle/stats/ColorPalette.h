// An owner's colours on the battle map: the area and base palettes of its colour skin under the
// map's style skin, and the special building and light colours. Base.Color is the owner colour.
#pragma once

#include <string>

#include "platform/render/Color.h"

namespace brevok::Gameplays {

struct Palette {
    bool UseMaterial = false;
    platform::Color Color{255, 255, 255, 255};
    std::string Material;
};

struct ColorPalette {
    Palette Area;
    Palette Base;
    platform::Color SpecialBuildingColor{255, 255, 255, 255};
    platform::Color SpecialLightColor{255, 255, 255, 255};
};

// An owner's colour skin (by id) and its palette.
struct PlayerColorSkinModel {
    std::string ColorSkin;
    Gameplays::ColorPalette ColorPalette;
};

}  // namespace brevok::Gameplays
