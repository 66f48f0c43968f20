// The opening screen's and card reveal's settings: the two card templates, the pauses between
// cards (longer after a card of a special rarity), the delays before the cards, the first scroll
// and a skin card's count-up, the count-up's length, the speed factor while the player hurries
// and whether skin cards show the new badge. Loaded from assets/configs/booster_settings.json
// (keys as the fields without the underscore, in snake case; times in seconds).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Boosters {

class BoosterSettings {
public:
    static constexpr float DEFAULT_TIME_BOOST = 5.0f;

    [[nodiscard]] static BoosterSettings Load(const nlohmann::ordered_json& json, std::string_view source);

    // Template names.
    [[nodiscard]] const std::string& UISkinBoosterCard() const { return _uiSkinBoosterCard; }
    [[nodiscard]] const std::string& UICurrencyBoosterCard() const { return _uiCurrencyBoosterCard; }
    [[nodiscard]] float TimeBetweenCardsShows() const { return _timeBetweenCardsShows; }
    [[nodiscard]] float TimeBetweenSpecialCardsShows() const { return _timeBetweenSpecialCardsShows; }
    [[nodiscard]] const std::vector<Skins::ERarityType>& SpecialCardRarity() const {
        return _specialCardRarity;
    }
    [[nodiscard]] bool IsSpecialRarity(Skins::ERarityType rarity) const;
    [[nodiscard]] float DelayBeforeCardsShown() const { return _delayBeforeCardsShown; }
    [[nodiscard]] float DelayBeforeAutoScroll() const { return _delayBeforeAutoScroll; }
    [[nodiscard]] float DelayBeforeStarCardCounter() const { return _delayBeforeStarCardCounter; }
    [[nodiscard]] float BoosterCardCounterDuration() const { return _boosterCardCounterDuration; }
    [[nodiscard]] float TimeBoost() const { return _timeBoost; }
    [[nodiscard]] bool IsNewBadgeEnabled() const { return _isNewBadgeEnabled; }

    std::string _uiSkinBoosterCard;
    std::string _uiCurrencyBoosterCard;
    float _timeBetweenCardsShows = 0.0f;
    float _timeBetweenSpecialCardsShows = 0.0f;
    std::vector<Skins::ERarityType> _specialCardRarity;
    float _delayBeforeCardsShown = 0.0f;
    float _delayBeforeAutoScroll = 0.0f;
    float _delayBeforeStarCardCounter = 0.0f;
    float _boosterCardCounterDuration = 0.0f;
    float _timeBoost = DEFAULT_TIME_BOOST;
    bool _isNewBadgeEnabled = false;
};

}  // namespace brevok::Boosters
