// What the game's ad rules ask of features above the ads library: the campaign's progress and the
// level's soft rate, the leave button of a level with its mode's placement, the skip currency spent
// instead of an ad, the music switch, the game's popups, and granting and showing a currency
// reward. The composition root adapts the battle, the menu shell and the economy to these.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace platform {
class GameObject;
class Popup;
}  // namespace platform

namespace brevok::Modules::Ads {

class IAdsGameProgress {
public:
    virtual ~IAdsGameProgress() = default;
    // The campaign's absolute level number (1 at least).
    [[nodiscard]] virtual int AbsoluteLevelNum() const = 0;
    // Campaign wins so far.
    [[nodiscard]] virtual int WinsCount() const = 0;
    // The level's "Soft" rate at the current absolute level times factor, truncated.
    [[nodiscard]] virtual int GetSoftRewardWithFactor(float factor) const = 0;
};

class IAdsLevelLeaveSource {
public:
    virtual ~IAdsLevelLeaveSource() = default;
    // The current game mode's interstitial placement for leaving a level.
    [[nodiscard]] virtual std::string LevelLeaveInterstitialPlacement() const = 0;

    // The player left a level (the UI signal "Break").
    platform::Event<> LevelLeft;
};

class IAdsSkipitSource {
public:
    virtual ~IAdsSkipitSource() = default;

    // The skip currency was spent instead of watching a rewarded ad.
    platform::Event<> SkipitSpendInsteadOfWatchAd;
};

class IAdsMusicSetting {
public:
    virtual ~IAdsMusicSetting() = default;
    // The player's stored music switch.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    // Mutes (false) or unmutes (true) the music without storing anything.
    virtual void ApplyState(bool state) = 0;
};

class IAdsPopupSpawner {
public:
    virtual ~IAdsPopupSpawner() = default;
    // A new popup of the game's popup library, not shown, its components injected; null for an
    // unknown name.
    virtual platform::Popup* SpawnPopup(std::string_view popupName) = 0;
};

// A currency reward as the ad rules hand it around.
struct AdsReward {
    std::string CurrencyId;
    int Amount = 0;
    bool operator==(const AdsReward&) const = default;
};

class IAdsRewards {
public:
    virtual ~IAdsRewards() = default;
    // False when the currency id names no currency.
    virtual bool TryParseCurrencyReward(std::string_view currencyId, int amount, AdsReward& reward) = 0;
    // Grants every reward at once and reports each with these source values.
    virtual void CollectRewards(std::span<const AdsReward> rewards, std::string_view resourceType,
                                std::string_view resourceId, int resourceAmount,
                                std::string_view placement) = 0;
};

class IAdsRewardCards {
public:
    virtual ~IAdsRewardCards() = default;
    // A card for the reward from the card factory under popupRoot; null when there is no factory or
    // the reward has no card.
    virtual platform::GameObject* TryCreate(platform::GameObject& popupRoot, const AdsReward& reward) = 0;
    // Plays a card's show animation.
    virtual void Show(platform::GameObject& card) = 0;
    // Returns the cards to the factory under popupRoot; the list is emptied.
    virtual void Despawn(platform::GameObject& popupRoot, std::vector<platform::GameObject*>& cards) = 0;
};

}  // namespace brevok::Modules::Ads
