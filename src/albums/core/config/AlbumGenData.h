// The generation records of albums, built from the balance sheet or the configs asset: an album row
// (when albums open, how long one runs, how many sets, its start and daily packs, its reward), a set
// row (stickers per rarity and the set's reward), a pack row (its look, how many rolls and its drop
// rows) and a safe of the stars store. Plain values.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "albums/core/data/EStickerRarity.h"
#include "battle/rewards/RewardsCollectionData.h"

namespace brevok::App::Albums {

struct AlbumGenData {
    std::string Id;
    // The absolute campaign level from which albums start.
    int AvailableFromLevel = 0;
    int DurationInDays = 0;
    int StickerSetsCount = 0;
    std::string StartStickersPackId;
    std::string DailyStickersPackId;
    project::Rewards::RewardsCollectionData Rewards;
};

struct StickersData {
    EStickerRarity Rarity = EStickerRarity::NONE;
    int StickersCount = 0;

    friend bool operator==(const StickersData&, const StickersData&) = default;
};

struct StickersSetGenData {
    // A decimal number in text; analytics report it as the set number.
    std::string Id;
    std::vector<StickersData> Stickers;
    project::Rewards::RewardsCollectionData Rewards;
};

struct GachaData {
    int Weight = 0;
    // Rolls after which the row drops for sure; 0 for none.
    int PityTimer = 0;

    friend bool operator==(const GachaData&, const GachaData&) = default;
};

// One drop row of a pack.
struct RewardData {
    EStickerRarity Rarity = EStickerRarity::NONE;
    // The sticker drawn for this row is one the player does not have yet, while there is one.
    bool GarantyNew = false;
    std::pair<int, int> Amount{0, 0};
    GachaData Gacha;

    friend bool operator==(const RewardData&, const RewardData&) = default;
};

struct StickersPackGenData {
    std::string Id;
    std::string StyleId;
    std::pair<int, int> RollsAmountRange{0, 0};
    std::vector<RewardData> Rewards;

    friend bool operator==(const StickersPackGenData&, const StickersPackGenData&) = default;
};

struct SafeData {
    std::string Id;
    std::string StyleId;
    // In album stars.
    int Price = 0;
    project::Rewards::RewardsCollectionData Rewards;
};

}  // namespace brevok::App::Albums
