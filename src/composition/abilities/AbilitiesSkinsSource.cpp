/*
 * Copies one owner's entry in the skins manager into a flat record for the skills code. The three
 * skin slots are handled apart: an empty slot leaves its part of the record as first made, and a
 * filled one gives the address of its skill configs and its level. The record holds pointers, not
 * copies, so it must not outlive the skin data behind them.
 */
#include "composition/abilities/AbilitiesSkinsSource.h"

#include "abilities/leader/AbilityConfig.h"
#include "platform/render/Color.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/SkinRarityStyles.h"

namespace project {

bool AbilitiesSkinsSource::ContainsSkinsForPlayer(app::PlayerType owner) const {
    return _skins.ContainsSkinsForPlayer(owner);
}

brevok::Skills::OwnerSkinsSkills AbilitiesSkinsSource::GetSkinsDataByPlayer(app::PlayerType owner) {
    const brevok::Skins::PlayerSkinsModel& model = _skins.GetSkinsDataByPlayer(owner);
    brevok::Skills::OwnerSkinsSkills skills;
    if (model.BuildingSkin != nullptr) {
        skills.Building = {&model.BuildingSkin->SkillConfigs(), model.BuildingSkinLevel};
    }
    if (model.FighterSkin != nullptr) {
        skills.Fighter = {&model.FighterSkin->SkillConfigs(), model.FighterSkinLevel};
    }
    if (const brevok::Skins::LeaderSkin* leader = model.LeaderSkin) {
        skills.Leader = {&leader->SkillConfigs(), model.LeaderSkinLevel};
        brevok::Skills::LeaderAbilitySkin& ability = skills.LeaderAbility;
        ability.SkinId = leader->Id();
        ability.HasCard = leader->HasCard();
        ability.Level = model.LeaderSkinLevel;
        // A leader without an ability still has its id, card flag and level filled in above; only
        // these two fields are left as made.
        if (leader->HasAbility()) {
            ability.Ability = leader->AbilityConfig();
            ability.Visual = &leader->AbilityVisualData();
        }
        // A rarity without a style or a colour that does not parse does not hold back the rest of
        // the record.
        if (const brevok::Skins::SkinRarityStyleConfig* style = _styles.GetStyle(leader->Rarity())) {
            (void)platform::Color::TryParseHex(style->FrameColor, ability.FrameColor);
        }
    }
    return skills;
}

}  // namespace project
