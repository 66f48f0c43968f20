// What the game's purchase code asks of the features above the purchases library: building and
// granting rewards, the rewards popup, the loading and error popups and the device's connectivity.
// The composition root adapts the economy and the menu shell to these. Main thread only.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace brevok::IAPs {

// The reward kinds a payout converts to; the numbers are the game's reward type values.
enum class EIapRewardKind {
    Currency = 10,
    NoAds = 20,
    Skin = 30,
    SkinFragments = 31,
    SkinsBooster = 40,
    Consumable = 50,
    StickersPack = 60
};

// One reward converted from a payout: its kind, the thing it names and the amount.
struct IapReward {
    EIapRewardKind Kind = EIapRewardKind::Currency;
    std::string Id;
    int Amount = 0;
    friend bool operator==(const IapReward&, const IapReward&) = default;
};

class IIapRewardsGame {
public:
    virtual ~IIapRewardsGame() = default;
    // Whether the game can build that reward: false for an unknown currency or skin id and for a
    // consumable id that names no bonus type; no-ads, boosters and sticker packs always build.
    [[nodiscard]] virtual bool CanBuild(const IapReward& reward) const = 0;
    // Grants every reward at once, in order, as one commit, and reports each with these source values.
    virtual void CollectRewards(std::span<const IapReward> rewards, std::string_view resourceType,
                                std::string_view resourceId, int resourceAmount,
                                std::string_view placement) = 0;
};

class IIapRewardsView {
public:
    virtual ~IIapRewardsView() = default;
    // Opens the rewards popup with its default texts, no gift box and no doubling; completion runs
    // when it starts to hide, or at once for an empty list.
    virtual void Show(std::span<const IapReward> rewards, std::function<void()> completion) = 0;
};

// The error popup's kinds, as its config lists them.
enum class EIapErrorKind { Default = 0, UserCancelled = 10, HasReceipt = 20, NoInternet = 30 };

class IIapPopups {
public:
    virtual ~IIapPopups() = default;
    // Spawns and shows the loading popup "PopupLoading"; a shown one stays.
    virtual void ShowLoading() = 0;
    // Hides the loading popup when one is shown.
    virtual void HideLoading() = 0;
    // Spawns the error popup and shows that kind's content.
    virtual void ShowError(EIapErrorKind kind) = 0;
};

}  // namespace brevok::IAPs
