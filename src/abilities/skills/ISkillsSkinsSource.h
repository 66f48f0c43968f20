// The owners' skins as the skill system and the leader abilities read them: for each owner its
// building, fighter and leader skin (each with its skill configs and level) and the leader's
// ability. Bound by the composition over the skins manager; faked in tests. Pointers stay valid
// until the owner's skins are selected again. Main thread only.
#pragma once

#include <string>

#include "app/types/PlayerType.h"
#include "platform/render/Color.h"

namespace brevok::Abilities {
class AbilityConfig;
struct AbilityVisualData;
}  // namespace brevok::Abilities

namespace brevok::Skills {

class SkillsConfigsContainer;

struct SkinSkills {
    // Null for a skin that carries no skills.
    const SkillsConfigsContainer* Skills = nullptr;
    int Level = 0;
};

struct LeaderAbilitySkin {
    std::string SkinId;
    bool HasCard = false;
    int Level = 0;
    // Null when the leader skin has no ability (HasAbility false).
    const Abilities::AbilityConfig* Ability = nullptr;
    // Null without an ability.
    const Abilities::AbilityVisualData* Visual = nullptr;
    // The rarity style's frame colour of the leader skin.
    platform::Color FrameColor = platform::Colors::White;
};

struct OwnerSkinsSkills {
    SkinSkills Building;
    SkinSkills Fighter;
    SkinSkills Leader;
    LeaderAbilitySkin LeaderAbility;
};

class ISkillsSkinsSource {
public:
    virtual ~ISkillsSkinsSource() = default;
    // True when the owner has a skins record in the current level.
    [[nodiscard]] virtual bool ContainsSkinsForPlayer(app::PlayerType owner) const = 0;
    // The owner's skins; an owner without a record gets the default skins (the skins manager warns).
    [[nodiscard]] virtual OwnerSkinsSkills GetSkinsDataByPlayer(app::PlayerType owner) = 0;
};

}  // namespace brevok::Skills
