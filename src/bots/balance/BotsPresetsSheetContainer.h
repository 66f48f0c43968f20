// The bots' balance sheet, nine pages: "behaviours" (per behaviour id the start calculation and
// sending delays, each .min and .max), "presets_groups", "behaviours_groups" and "skins_groups"
// (per group id a selection_mode and elements[i].item_id), "skins_rarities" (per skin type
// rarities.<RARITY>), "upgrades" (per level upgrades.<Type>), "upgrades_extrapolation" (per upgrade
// type level_formula.*), "skins_upgrades" (per level upgrades.<SkinType>.level and .promotion) and
// "skins_upgrades_extrapolations" (per skin type elements[i].upgrade and elements[i].level_formula.*).
// An empty cell means the row has no value for that key.
#pragma once

#include <climits>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/balance/BaseSheetContainer.h"
#include "app/types/EUpgradeType.h"
#include "battle/balance/ExtrapolationData.h"
#include "battle/balance/GainBalances.h"
#include "bots/configs/EGroupItemSelectionMode.h"
#include "bots/skins/BotSkinsRegistry.h"

namespace brevok::Bots {

// The rows of a group page.
struct BaseBotGroupsSheet {
    struct Elem {
        std::string item_id;
    };
    struct Row {
        std::string Id;
        EGroupItemSelectionMode selection_mode = EGroupItemSelectionMode::RANDOM;
        std::vector<Elem> elements;
    };
    std::vector<Row> Rows;

    [[nodiscard]] bool IsValid() const { return !Rows.empty(); }
};

struct BotsBehavioursSheet {
    // The longest delay a behaviour may give, in seconds: a bot that waits longer has left the battle.
    static constexpr float MaxDelaySeconds = 600.0f;

    struct MinMax {
        float min = 0.0f;
        float max = 0.0f;
    };
    struct Row {
        std::string Id;
        MinMax start_calculation_delay;
        MinMax sending_delay;

        [[nodiscard]] glm::vec2 StartCalculationDelay() const {
            return {start_calculation_delay.min, start_calculation_delay.max};
        }
        [[nodiscard]] glm::vec2 SendingDelay() const { return {sending_delay.min, sending_delay.max}; }
    };
    std::vector<Row> Rows;

    // Delays from 0 to MaxDelaySeconds, each min no greater than its max.
    static void Check(const Row& row, Quenby::BalanceSheets::SheetRowCheck& check);
};

struct BotsSkinsRaritiesSheet {
    static constexpr float NONE = std::numeric_limits<float>::quiet_NaN();
    // The largest rarity modifier: it scales a skin's stats, tuned near 1.
    static constexpr float MaxModifier = 100.0f;
    struct Rarities {
        float COMMON = NONE;
        float UNCOMMON = NONE;
        float RARE = NONE;
        float EPIC = NONE;
        float LEGENDARY = NONE;
    };
    struct Row {
        SkinType Id = SkinType::Fighter;
        Rarities rarities;

        // The filled rarities in rarity order.
        [[nodiscard]] std::vector<std::pair<ERarityType, float>> Modifiers() const;
    };
    std::vector<Row> Rows;

    // Filled modifiers from 0 to MaxModifier.
    static void Check(const Row& row, Quenby::BalanceSheets::SheetRowCheck& check);

    [[nodiscard]] bool IsValid() const { return !Rows.empty(); }
};

struct BotsUpgradesSheet {
    static constexpr int NONE = INT_MIN;
    // The highest upgrade level a row may give a bot.
    static constexpr int MaxUpgradeLevel = 10'000;
    struct Values {
        int None = NONE;
        int Limit = NONE;
        int Start = NONE;
        int Spawn = NONE;
        int Speed = NONE;
        int DuplicateOnSpawn = NONE;
    };
    struct Row {
        int Id = 0;
        Values upgrades;
    };
    std::vector<Row> Rows;

    // Per type in type value order, one slot per row, filled from the front by the rows holding it.
    [[nodiscard]] std::vector<std::pair<app::EUpgradeType, std::vector<Gameplays::GainBalance>>> Levels()
        const;

    // Level keys from 0 to GainBalances::MaxLevel, filled upgrade levels from 0 to MaxUpgradeLevel.
    static void Check(const Row& row, Quenby::BalanceSheets::SheetRowCheck& check);
};

struct BotsUpgradesExtrapolationsSheet {
    struct Row {
        app::EUpgradeType Id = app::EUpgradeType::None;
        Gameplays::ExtrapolationSheetData level_formula;
    };
    std::vector<Row> Rows;
};

struct BotsSkinsUpgradesSheet {
    static constexpr int NONE = INT_MIN;
    // The highest skin level or promotion a row may give a bot.
    static constexpr int MaxSkinLevel = 10'000;
    struct LevelsData {
        int level = NONE;
        int promotion = NONE;
    };
    struct Values {
        LevelsData Fighter;
        LevelsData Building;
        LevelsData Color;
        LevelsData Style;
        LevelsData Leader;
    };
    struct Row {
        int Id = 0;
        Values upgrades;
    };
    struct SkinLevels {
        SkinType Type = SkinType::Fighter;
        std::vector<Gameplays::GainBalance> Levels;
        std::vector<Gameplays::GainBalance> Promotions;
    };
    std::vector<Row> Rows;

    // Per skin type present, in type value order (SkinTypes is their order).
    [[nodiscard]] std::vector<SkinLevels> Levels() const;

    // Level keys from 0 to GainBalances::MaxLevel, filled levels and promotions from 0 to MaxSkinLevel.
    static void Check(const Row& row, Quenby::BalanceSheets::SheetRowCheck& check);
};

struct BotsSkinsUpgradesExtrapolationsSheet {
    struct Elem {
        std::string upgrade;
        Gameplays::ExtrapolationSheetData level_formula;
    };
    struct Row {
        SkinType Id = SkinType::Fighter;
        std::vector<Elem> elements;

        // The "level" and "promotion" elements; a later one of a name wins, empty without one.
        [[nodiscard]] Gameplays::ExtrapolationSheetData Level() const;
        [[nodiscard]] Gameplays::ExtrapolationSheetData Promotion() const;
    };
    std::vector<Row> Rows;
};

class BotsPresetsSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    explicit BotsPresetsSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    BotsBehavioursSheet behaviours;
    BaseBotGroupsSheet presets_groups;
    BaseBotGroupsSheet behaviours_groups;
    BaseBotGroupsSheet skins_groups;
    BotsSkinsRaritiesSheet skins_rarities;
    BotsUpgradesSheet upgrades;
    BotsUpgradesExtrapolationsSheet upgrades_extrapolation;
    BotsSkinsUpgradesSheet skins_upgrades;
    BotsSkinsUpgradesExtrapolationsSheet skins_upgrades_extrapolations;
};

}  // namespace brevok::Bots
