// The skins the race asks for its rivals: the ids a filter keeps, the player's colour skin, whether
// an id names a skin, and the area colour of a colour skin. Bound over the skin system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "skins/skin_system/Filter.h"

namespace brevok::RegionRush {

class IRegionRushSkins {
public:
    virtual ~IRegionRushSkins() = default;
    // Clears result, then adds the id of every skin the filter keeps, in collection order.
    virtual void GetFilteredSkinIds(const Quenby::SkinSystem::Filter& filter,
                                    std::vector<std::string>& result) const = 0;
    [[nodiscard]] virtual std::string CurrentColorSkinId() const = 0;
    [[nodiscard]] virtual bool HasSkin(std::string_view id) const = 0;
    // The area colour of the colour skin under the current style; false when the id names none.
    [[nodiscard]] virtual bool TryGetAreaColor(std::string_view colorSkinId,
                                               platform::Color& color) const = 0;
};

}  // namespace brevok::RegionRush
