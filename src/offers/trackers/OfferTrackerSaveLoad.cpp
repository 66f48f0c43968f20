/*
 * Turns a config, an offer id and a key name into one flat store key, then reads or writes an int
 * under it. Loads and saves both build the key through Key, so a saved value is found again only
 * while the offer id and the config's string id stay the same.
 */
#include "offers/trackers/OfferTrackerSaveLoad.h"

#include "offers/core/BaseOfferTrackerConfig.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::OfferSystem {

std::string OfferTrackerSaveLoad::Key(const BaseOfferTrackerConfig& config, std::string_view offerId,
                                      std::string_view key) {
    // With offer id "starter", a config whose string id is "LEVEL" and key "count", the text grows
    // to "offer.starter.LEVEL.count".
    std::string text = "offer.";
    text += offerId;
    text += '.';
    text += config.GetStringId();
    text += '.';
    text += key;
    return text;
}

bool OfferTrackerSaveLoad::LoadSatisfiedState(const platform::ISettingsStore& store,
                                              const BaseOfferTrackerConfig& config,
                                              std::string_view offerId) {
    // A key that was never written gives the default 0, so a new condition starts out not
    // satisfied.
    return store.GetInt(Key(config, offerId, "is_satisfied"), 0) == 1;
}

void OfferTrackerSaveLoad::SaveSatisfiedState(platform::ISettingsStore& store, bool satisfied,
                                              const BaseOfferTrackerConfig& config,
                                              std::string_view offerId) {
    store.SetInt(Key(config, offerId, "is_satisfied"), satisfied ? 1 : 0);
    store.Save();
}

int OfferTrackerSaveLoad::LoadTrackerInt(const platform::ISettingsStore& store,
                                         const BaseOfferTrackerConfig& config, std::string_view offerId,
                                         std::string_view key) {
    // A counter saved as 0 and one never saved look the same to the caller.
    return store.GetInt(Key(config, offerId, key), 0);
}

void OfferTrackerSaveLoad::SaveTrackerInt(platform::ISettingsStore& store, int value,
                                          const BaseOfferTrackerConfig& config, std::string_view offerId,
                                          std::string_view key) {
    store.SetInt(Key(config, offerId, key), value);
    store.Save();
}

}  // namespace brevok::OfferSystem
