// The rivals' skins over the skin system: filtered ids, the player's colour skin, id lookups and
// the area colour a colour skin has under the player's style.
#pragma once

#include "platform/di/Inject.h"
#include "pvp/region_rush/rivals/IRegionRushSkins.h"

namespace Quenby::SkinSystem {
class SkinSystem;
}
namespace brevok::Skins {
class SkinsFilterService;
class SkinsManager;
}  // namespace brevok::Skins

namespace brevok::RegionRush {

class RegionRushSkinsSource final : public IRegionRushSkins {
public:
    using Interfaces = platform::di::Interfaces<IRegionRushSkins>;
    using Inject = platform::di::Inject<const Quenby::SkinSystem::SkinSystem&,
                                        const Skins::SkinsFilterService&, const Skins::SkinsManager&>;
    RegionRushSkinsSource(const Quenby::SkinSystem::SkinSystem& skins,
                          const Skins::SkinsFilterService& filters, const Skins::SkinsManager& manager)
        : _skins(skins), _filters(filters), _manager(manager) {}

    void GetFilteredSkinIds(const Quenby::SkinSystem::Filter& filter,
                            std::vector<std::string>& result) const override;
    [[nodiscard]] std::string CurrentColorSkinId() const override;
    [[nodiscard]] bool HasSkin(std::string_view id) const override;
    [[nodiscard]] bool TryGetAreaColor(std::string_view colorSkinId, platform::Color& color) const override;

private:
    const Quenby::SkinSystem::SkinSystem& _skins;
    const Skins::SkinsFilterService& _filters;
    const Skins::SkinsManager& _manager;
};

}  // namespace brevok::RegionRush
