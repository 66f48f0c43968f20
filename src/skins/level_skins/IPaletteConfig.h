// The palette table of the battle's owners as the skins see it: the palette of a colour skin under
// a style skin, both by id. A missing style or colour is logged and answered with the table's
// defaults. Bound to the menu's palette config by the composition; faked in tests. Main thread.
#pragma once

#include <string_view>

#include "battle/stats/ColorPalette.h"

namespace brevok::Skins {

class IPaletteConfig {
public:
    virtual ~IPaletteConfig() = default;
    [[nodiscard]] virtual Gameplays::ColorPalette GetPaletteByStyleAndSkin(std::string_view style,
                                                                           std::string_view color) = 0;
};

}  // namespace brevok::Skins
