// The albums balance sheet, six pages:
//   album          "id", available_from_level, duration_days, sticker_sets, start_pack_id,
//                  daily_pack_id, elements[i].rewards.type / .id / .amount (the album's reward)
//   sticker_sets   "id" (a decimal number), stickers.COMMON / .UNCOMMON / .RARE / .EPIC / .LEGENDARY
//                  (an empty cell is 0), elements[i].rewards.type / .id / .amount (the set's reward)
//   sticker_packs  "id", style_id, rolls_count.min / .max, elements[i].reward.rarity / .garanty_new /
//                  .amount.min / .amount.max and elements[i].gacha.weight / .pity_timer, one element
//                  per drop row of the pack
//   pack_by_wins   "id" (0, 1, 2, ... in any line order), wins, pack_id
//   safes          "id", visual_id, price, elements[i].rewards.type / .id / .amount (its contents)
//   duplicates     "id" (a rarity name), stars
// Rows bind in file order.
#pragma once

#include <string>
#include <vector>

#include "albums/core/data/EStickerRarity.h"
#include "app/balance/BaseSheetContainer.h"
#include "app/balance/MinMaxValue.h"
#include "battle/rewards/RewardSheetData.h"

namespace brevok::App::Albums {

struct AlbumsRewardElement {
    project::Rewards::RewardSheetData rewards;
};

struct AlbumsSheet {
    struct Row {
        std::string Id;
        int available_from_level = 0;
        int duration_days = 0;
        int sticker_sets = 0;
        std::string start_pack_id;
        std::string daily_pack_id;
        std::vector<AlbumsRewardElement> elements;
    };
    std::vector<Row> Rows;
    [[nodiscard]] bool IsValid() const { return !Rows.empty(); }
};

struct StickersSetsSheet {
    struct Counts {
        int COMMON = 0;
        int UNCOMMON = 0;
        int RARE = 0;
        int EPIC = 0;
        int LEGENDARY = 0;
    };
    struct Row {
        std::string Id;
        Counts stickers;
        std::vector<AlbumsRewardElement> elements;
    };
    std::vector<Row> Rows;
    [[nodiscard]] bool IsValid() const { return !Rows.empty(); }
};

struct StickerPacksSheet {
    struct Reward {
        EStickerRarity rarity = EStickerRarity::NONE;
        bool garanty_new = false;
        Quenby::BalanceSheets::MinMaxIntValue amount;
    };
    struct Gacha {
        int weight = 0;
        int pity_timer = 0;
    };
    struct Element {
        Reward reward;
        Gacha gacha;
    };
    struct Row {
        std::string Id;
        std::string style_id;
        Quenby::BalanceSheets::MinMaxIntValue rolls_count;
        std::vector<Element> elements;
    };
    std::vector<Row> Rows;
    [[nodiscard]] bool IsValid() const { return !Rows.empty(); }
};

struct PacksByWinsSheet {
    struct Row {
        int Id = -1;
        int wins = 0;
        std::string pack_id;
    };
    std::vector<Row> Rows;
    [[nodiscard]] bool IsValid() const { return !Rows.empty(); }
};

struct SafesSheet {
    struct Row {
        std::string Id;
        std::string visual_id;
        int price = 0;
        std::vector<AlbumsRewardElement> elements;
    };
    std::vector<Row> Rows;
    [[nodiscard]] bool IsValid() const { return !Rows.empty(); }
};

struct DuplicatesSheet {
    struct Row {
        EStickerRarity Id = EStickerRarity::NONE;
        int stars = 0;
    };
    std::vector<Row> Rows;
    [[nodiscard]] bool IsValid() const { return !Rows.empty(); }
};

class AlbumsSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    explicit AlbumsSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    AlbumsSheet album;
    StickersSetsSheet sticker_sets;
    StickerPacksSheet sticker_packs;
    PacksByWinsSheet pack_by_wins;
    SafesSheet safes;
    DuplicatesSheet duplicates;
};

}  // namespace brevok::App::Albums
