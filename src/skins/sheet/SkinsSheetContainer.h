// The skins balance sheet: "configs" (a skin's balance values and the ids of its role stats,
// skills and ability, upgrades.ids[i]), "costs" (price tables, levels[i].level/.costs.fragments/
// .costs.cost), "stats" (role stats: a type and levels[i].level/.stats.value), "skills" (battle
// skills: an ESkillType value and levels[i].level/.stats.stat_1..3) and "abilities" (leader
// abilities: an ESkillType value, activation_delay.player/.bot and levels[i].level/.stats.stat_1,
// .stat_2, .cooldown, .preload).
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "app/types/EUpgradeType.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Skins {

class SkinsSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    // The highest skin level a row may name (a level, a level cap or an unlock level).
    static constexpr int MaxSkinLevel = 10'000;
    // The largest price of a level, in fragments or coins: far above any tuned price, inside an int.
    static constexpr int MaxPrice = 100'000'000;
    // The largest role stat a level may give: stats are fractions added to upgrade values.
    static constexpr float MaxStatValue = 1'000.0f;

    struct UpgradesColumns {
        std::vector<std::string> ids;
        int level_max = 1;
        std::string costs;
    };
    struct UnlockLevelColumns {
        int player = 0;
    };
    struct ConfigsRow {
        std::string Id;
        bool is_available = true;
        ERarityType rarity = ERarityType::COMMON;
        UpgradesColumns upgrades;
        EDropRule drop_rule = EDropRule::BY_LEVEL_NUMBER;
        EAvailabilityRule availability_rule = EAvailabilityRule::SHOW_ALWAYS;
        EUnlockRule unlock_rule = EUnlockRule::ALWAYS;
        UnlockLevelColumns unlock_level;
    };
    struct CostColumns {
        int fragments = 0;
        int cost = 0;
    };
    struct CostElement {
        int level = 0;
        int promotion = 0;
        CostColumns costs;
    };
    struct CostsRow {
        std::string Id;
        std::vector<CostElement> levels;
    };
    struct StatColumns {
        float value = 0.0f;
    };
    struct StatElement {
        int level = 0;
        StatColumns stats;
    };
    struct StatsRow {
        std::string Id;
        app::EUpgradeType type = app::EUpgradeType::None;
        std::vector<StatElement> levels;
    };
    struct SkillColumns {
        float stat_1 = 0.0f;
        float stat_2 = 0.0f;
        float stat_3 = 0.0f;
    };
    struct SkillElement {
        int level = 0;
        SkillColumns stats;
    };
    struct SkillsRow {
        std::string Id;
        int type = 0;
        std::vector<SkillElement> levels;
    };
    struct ActivationDelayColumns {
        float player = 0.0f;
        float bot = 0.0f;
    };
    struct AbilityColumns {
        float stat_1 = 0.0f;
        float stat_2 = 0.0f;
        float cooldown = 0.0f;
        float preload = 0.0f;
    };
    struct AbilityElement {
        int level = 0;
        AbilityColumns stats;
    };
    struct AbilitiesRow {
        std::string Id;
        int type = 0;
        ActivationDelayColumns activation_delay;
        std::vector<AbilityElement> levels;
    };

    explicit SkinsSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    // The row checks: levels, prices and stats within the caps above.
    static void CheckConfigs(const ConfigsRow& row, Quenby::BalanceSheets::SheetRowCheck& check);
    static void CheckCosts(const CostsRow& row, Quenby::BalanceSheets::SheetRowCheck& check);
    static void CheckStats(const StatsRow& row, Quenby::BalanceSheets::SheetRowCheck& check);
    static void CheckSkills(const SkillsRow& row, Quenby::BalanceSheets::SheetRowCheck& check);
    static void CheckAbilities(const AbilitiesRow& row, Quenby::BalanceSheets::SheetRowCheck& check);

    std::vector<ConfigsRow> Configs;
    std::vector<CostsRow> Costs;
    std::vector<StatsRow> Stats;
    std::vector<SkillsRow> Skills;
    std::vector<AbilitiesRow> Abilities;
};

}  // namespace brevok::Skins
