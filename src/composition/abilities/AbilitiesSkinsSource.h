// The owners' skins as the skills and leader abilities read them, over the skins manager: each
// skin's skill configs and level, the leader's ability, its look and its rarity's frame colour.
#pragma once

#include "abilities/skills/ISkillsSkinsSource.h"
#include "platform/di/Inject.h"

namespace brevok::Skins {
class SkinsManager;
class SkinsRarityStylesConfig;
}  // namespace brevok::Skins

namespace project {

class AbilitiesSkinsSource final : public brevok::Skills::ISkillsSkinsSource {
public:
    using Interfaces = platform::di::Interfaces<brevok::Skills::ISkillsSkinsSource>;
    using Inject =
        platform::di::Inject<brevok::Skins::SkinsManager&, brevok::Skins::SkinsRarityStylesConfig&>;
    AbilitiesSkinsSource(brevok::Skins::SkinsManager& skins, brevok::Skins::SkinsRarityStylesConfig& styles)
        : _skins(skins), _styles(styles) {}

    [[nodiscard]] bool ContainsSkinsForPlayer(app::PlayerType owner) const override;
    [[nodiscard]] brevok::Skills::OwnerSkinsSkills GetSkinsDataByPlayer(app::PlayerType owner) override;

private:
    brevok::Skins::SkinsManager& _skins;
    brevok::Skins::SkinsRarityStylesConfig& _styles;
};

}  // namespace project
