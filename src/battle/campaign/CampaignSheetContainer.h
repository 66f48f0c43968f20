// The campaign balance sheet, one page per sheet:
//   "linear_levels", "looped_levels"  one row per level id ("id"), in funnel order
//   "linear_stages", "looped_stages"  one row per level ("id") with its stages in order:
//       "stages[i].stage_index", ".difficulty" (NONE, NORMAL, HARD, EXTRA_HARD),
//       ".neutral.upgrades[j].type" / ".value", ".bots.max_count", ".bots.preset_group_id",
//       ".bots.behaviour_group_id", ".bots.skins.Fighter" / ".Building" / ".Color" / ".Style" /
//       ".Leader", ".bots.upgrades[j].type" / ".value", ".win_rewards.rewards_id"
//   "stage_rewards"  one row per reward set ("id") with "rewards[i].reward.type" / ".id" / ".amount"
// Upgrade types are written by name (Limit, Start, Spawn, Speed, DuplicateOnSpawn). A sheet is
// valid when it has at least one row.
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "app/types/EUpgradeType.h"
#include "battle/levels/EStageDifficulty.h"
#include "battle/rewards/RewardSheetData.h"

namespace brevok::Gameplays {

struct UpgradeSheetData {
    // The largest factor a stage may put on an upgrade: tuned stages stay near 1, and a stage's
    // numbers times this stay far inside the battle's int counters.
    static constexpr float MaxValue = 100.0f;

    app::EUpgradeType type = app::EUpgradeType::None;
    float value = 0.0f;
};

struct NeutralStageSheetData {
    std::vector<UpgradeSheetData> upgrades;
};

// Skin group ids by skin kind; a Style entry is read but not used.
struct SkinsSheetData {
    std::string Fighter;
    std::string Building;
    std::string Color;
    std::string Style;
    std::string Leader;
};

struct BotStageSheetData {
    // The most bots a stage may ask for: more than a stage has owner colours for.
    static constexpr int MaxCount = 16;

    int max_count = 0;
    std::string preset_group_id;
    std::string behaviour_group_id;
    SkinsSheetData skins;
    std::vector<UpgradeSheetData> upgrades;
};

struct WinRewardStageSheetData {
    std::string rewards_id;
};

// The generic page of level rows.
struct BaseLevelsSheet {
    struct Row {
        std::string Id;
    };
    std::vector<Row> Rows;
    [[nodiscard]] bool IsValid() const { return !Rows.empty(); }
};

// The generic page of stage rows.
struct BaseLevelStagesSheet {
    // The most stages a level may have, and so the highest stage index.
    static constexpr int MaxStages = 100;

    struct Elem {
        int stage_index = 0;
        EStageDifficulty difficulty = EStageDifficulty::NONE;
        NeutralStageSheetData neutral;
        BotStageSheetData bots;
        WinRewardStageSheetData win_rewards;
    };
    struct Row {
        std::string Id;
        std::vector<Elem> Stages;
    };
    std::vector<Row> Rows;
    [[nodiscard]] bool IsValid() const { return !Rows.empty(); }
};

struct StageRewardsSheet {
    struct Elem {
        project::Rewards::RewardSheetData reward;
    };
    struct Row {
        std::string Id;
        std::vector<Elem> Rewards;
    };
    std::vector<Row> Rows;
    [[nodiscard]] bool IsValid() const { return !Rows.empty(); }
};

class CampaignSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    explicit CampaignSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    // The row checks: counts, indices and factors within the caps above, reward amounts whole and
    // within RewardSheetData::MaxAmount.
    static void CheckStages(const BaseLevelStagesSheet::Row& row,
                            Quenby::BalanceSheets::SheetRowCheck& check);
    static void CheckRewards(const StageRewardsSheet::Row& row, Quenby::BalanceSheets::SheetRowCheck& check);

    BaseLevelsSheet LinearLevelsSheet;
    BaseLevelsSheet LoopedLevelsSheet;
    BaseLevelStagesSheet LinearStagesSheet;
    BaseLevelStagesSheet LoopedStagesSheet;
    StageRewardsSheet StageRewards;
};

}  // namespace brevok::Gameplays
