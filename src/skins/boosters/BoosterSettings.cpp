/*
 * Fills a settings object key by key from JSON, starting from the defaults declared on the fields,
 * and answers whether a rarity counts as special from the list it loaded.
 */
#include "skins/boosters/BoosterSettings.h"

#include <algorithm>

#include "economy/content/ContentReader.h"

namespace brevok::Boosters {

BoosterSettings BoosterSettings::Load(const nlohmann::ordered_json& json, std::string_view source) {
    Content::ContentReader reader(json, "BoosterSettings", std::string(source));
    BoosterSettings settings;
    reader.Read("ui_skin_booster_card", settings._uiSkinBoosterCard);
    reader.Read("ui_currency_booster_card", settings._uiCurrencyBoosterCard);
    reader.Read("time_between_cards_shows", settings._timeBetweenCardsShows);
    reader.Read("time_between_special_cards_shows", settings._timeBetweenSpecialCardsShows);
    // When the key is absent or is not an array the list stays empty, and then no rarity is
    // special.
    if (const auto* rarities = reader.Find("special_card_rarity"); rarities != nullptr && rarities->is_array()) {
        for (const auto& name : *rarities) {
            Skins::ERarityType rarity = Skins::ERarityType::COMMON;
            // The string check has to come first, because get<std::string>() throws on a JSON
            // value of another type.
            if (name.is_string() && Skins::RarityTypeExtensions::TryParse(name.get<std::string>(), rarity)) {
                settings._specialCardRarity.push_back(rarity);
            } else {
                // dump() turns whatever the entry is into text, so a number or object can be shown
                // too. The bad entry is skipped and the rest of the list still loads.
                reader.Warn("special_card_rarity holds " + name.dump() + ", which is no rarity");
            }
        }
    }
    reader.Read("delay_before_cards_shown", settings._delayBeforeCardsShown);
    reader.Read("delay_before_auto_scroll", settings._delayBeforeAutoScroll);
    reader.Read("delay_before_star_card_counter", settings._delayBeforeStarCardCounter);
    reader.Read("booster_card_counter_duration", settings._boosterCardCounterDuration);
    reader.Read("time_boost", settings._timeBoost);
    reader.Read("is_new_badge_enabled", settings._isNewBadgeEnabled);
    reader.Finish();
    return settings;
}

bool BoosterSettings::IsSpecialRarity(Skins::ERarityType rarity) const {
    // A rarity listed twice changes nothing, as only its presence matters.
    return std::find(_specialCardRarity.begin(), _specialCardRarity.end(), rarity) != _specialCardRarity.end();
}

}  // namespace brevok::Boosters
