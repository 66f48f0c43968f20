/*
 * Turns sheet rows into one shared, immutable ability config. The overload for a configs row
 * searches the abilities page and hands the first match to the second overload, which copies the
 * levels and picks the concrete class by the numeric type. No state is kept between calls.
 */
#include "skins/sheet/SkinAbilitiesDataFactory.h"

#include <stdexcept>

#include <fmt/format.h>

namespace brevok::Skins {

namespace {

// Gives every case of the switch the same return type by sharing the concrete config through its
// base. The rows come by value and are moved on, so the vector the caller moved in must not be
// read afterwards.
template <class TConfig>
std::shared_ptr<const Abilities::AbilityConfig> Make(
    std::vector<Abilities::AbilityData> rows, const SkinsSheetContainer::ActivationDelayColumns& delay) {
    return std::make_shared<const TConfig>(std::move(rows), delay.player, delay.bot);
}

}  // namespace

std::shared_ptr<const Abilities::AbilityConfig> SkinAbilitiesDataFactory::CreateConfig(
    const SkinsSheetContainer::ConfigsRow& row,
    const std::vector<SkinsSheetContainer::AbilitiesRow>& abilities) {
    // The order of the id list outranks the order of the page: with ids "a", "b" and a page
    // holding b then a, row a is built. Ids without a match are passed over, because the same list
    // also names role stats and skills.
    for (const std::string& id : row.upgrades.ids) {
        for (const SkinsSheetContainer::AbilitiesRow& ability : abilities) {
            if (ability.Id == id) {
                // Later ids are not looked at, so a second ability in the list is neither built
                // nor checked for its type.
                return CreateConfig(ability);
            }
        }
    }
    return nullptr;
}

std::shared_ptr<const Abilities::AbilityConfig> SkinAbilitiesDataFactory::CreateConfig(
    const SkinsSheetContainer::AbilitiesRow& ability) {
    std::vector<Abilities::AbilityData> rows;
    rows.reserve(ability.levels.size());
    for (const SkinsSheetContainer::AbilityElement& element : ability.levels) {
        // The values are matched by position, so their order must follow that of AbilityData.
        // Levels keep their sheet order; nothing is sorted here.
        rows.push_back({element.level, element.stats.stat_1, element.stats.stat_2, element.stats.cooldown,
                        element.stats.preload});
    }
    const SkinsSheetContainer::ActivationDelayColumns& delay = ability.activation_delay;
    using app::ESkillType;
    using namespace Abilities;
    switch (static_cast<ESkillType>(ability.type)) {
        case ESkillType::LeaderInvincibility:
            return Make<LeaderInvincibilitySkillConfig>(std::move(rows), delay);
        case ESkillType::LeaderShield:
            return Make<LeaderShieldSkillConfig>(std::move(rows), delay);
        case ESkillType::LeaderSpeedup:
            return Make<LeaderIncreaseSpeedSkillConfig>(std::move(rows), delay);
        case ESkillType::LeaderBerserker:
            return Make<LeaderBerserkerSkillConfig>(std::move(rows), delay);
        case ESkillType::LeaderProductionBoost:
            return Make<LeaderProductionBoostSkillConfig>(std::move(rows), delay);
        case ESkillType::LeaderFreeze:
            return Make<LeaderFreezeSkillConfig>(std::move(rows), delay);
        case ESkillType::LeaderPoison:
            return Make<LeaderPoisonSkillConfig>(std::move(rows), delay);
        case ESkillType::LeaderSabotage:
            return Make<LeaderSabotageSkillConfig>(std::move(rows), delay);
        default:
            break;
    }
    throw std::invalid_argument(
        fmt::format("SkinAbilitiesDataFactory->CreateConfig: Unknown ability type {0}", ability.type));
}

}  // namespace brevok::Skins
