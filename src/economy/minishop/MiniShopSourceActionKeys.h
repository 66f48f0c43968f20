// The source ids of the mini shop's entries and the placement it buys and opens features with.
// Ids are compared ignoring letter case everywhere.
#pragma once

#include <string_view>

namespace brevok::MiniShop {

struct MiniShopSourceActionKeys {
    static constexpr std::string_view GameMainSaga = "game/main_saga";
    static constexpr std::string_view GamePvp = "game/pvp";
    static constexpr std::string_view StoreSoft = "store/Soft";
    static constexpr std::string_view StoreHard = "store/Hard";
    static constexpr std::string_view StoreSupply = "store/Supply";
    static constexpr std::string_view StoreBoosters = "store/skins_boosters";
    // Bought in place by the purchase source: no handler, no provider.
    static constexpr std::string_view StoreIapPurchase = "store/iap_purchase";
    static constexpr std::string_view Quests = "quests";
    static constexpr std::string_view IdleEarning = "idle_earning";
    static constexpr std::string_view DailyOperations = "daily_operations";
    static constexpr std::string_view LuckyWheel = "lucky_wheel";
    static constexpr std::string_view RegionRush = "region_rush";

    static constexpr std::string_view Placement = "minishop";
};

}  // namespace brevok::MiniShop
