/*
 * Holds an offer's four times in memory and mirrors them to the settings store as text, one key
 * per time. Load fills the fields, and every change ends in Save, which rewrites all four keys.
 * Load therefore has to run before the first setter, or that setter overwrites the other three
 * saved times with whatever memory holds. The offer id is not remembered, so one object must be
 * given the same id in every call.
 */
#include "offers/core/OfferTimeDefinition.h"

#include "app/time/DateTimeExtensions.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::OfferSystem {

namespace {

// These names are part of the saved keys; after a rename, times already saved under the old name
// are no longer found.
constexpr const char* kLastShownCompletely = "last_show_completely_time";
constexpr const char* kFirstShown = "first_shown_time";
constexpr const char* kLastBought = "last_bought_time";
constexpr const char* kDurationEnd = "duration_end_time";

app::DateTime ReadTime(const platform::ISettingsStore& store, const std::string& key) {
    return app::DateTimeExtensions::ParseFromSerializableString(store.GetString(key, ""),
                                                                app::DateTime::MinValue());
}

}  // namespace

std::string OfferTimeDefinition::Key(const std::string& offerId, const char* name) {
    // For the id "starter" and the first-shown name this gives
    // "offer.offer_definition.starter.first_shown_time".
    return "offer.offer_definition." + offerId + "." + name;
}

void OfferTimeDefinition::Load(const std::string& offerId) {
    _lastShownCompletelyTime = ReadTime(*_store, Key(offerId, kLastShownCompletely));
    _firstShownTime = ReadTime(*_store, Key(offerId, kFirstShown));
    _lastBoughtTime = ReadTime(*_store, Key(offerId, kLastBought));
    _durationEndTime = ReadTime(*_store, Key(offerId, kDurationEnd));
}

void OfferTimeDefinition::Save(const std::string& offerId) const {
    using app::DateTimeExtensions;
    _store->SetString(Key(offerId, kLastShownCompletely),
                      DateTimeExtensions::ToSerializableString(_lastShownCompletelyTime));
    _store->SetString(Key(offerId, kFirstShown), DateTimeExtensions::ToSerializableString(_firstShownTime));
    _store->SetString(Key(offerId, kLastBought), DateTimeExtensions::ToSerializableString(_lastBoughtTime));
    _store->SetString(Key(offerId, kDurationEnd), DateTimeExtensions::ToSerializableString(_durationEndTime));
    _store->Save();
}

void OfferTimeDefinition::SetFirstShownTime(const std::string& offerId, const app::DateTime& time) {
    _firstShownTime = time;
    Save(offerId);
}

void OfferTimeDefinition::SetLastShownCompletelyTime(const std::string& offerId, const app::DateTime& time) {
    _lastShownCompletelyTime = time;
    Save(offerId);
}

void OfferTimeDefinition::SetLastBoughtTime(const std::string& offerId, const app::DateTime& time) {
    _lastBoughtTime = time;
    Save(offerId);
}

void OfferTimeDefinition::SetDurationEndTime(const std::string& offerId, const app::DateTime& time) {
    _durationEndTime = time;
    Save(offerId);
}

void OfferTimeDefinition::Reset(const std::string& offerId) {
    _lastShownCompletelyTime = app::DateTime::MinValue();
    _firstShownTime = app::DateTime::MinValue();
    _lastBoughtTime = app::DateTime::MinValue();
    _durationEndTime = app::DateTime::MinValue();
    Save(offerId);
}

bool OfferTimeDefinition::ClampToNow(const std::string& offerId, const app::DateTime& now) {
    bool moved = false;
    // Walks pointers to the fields so that the loop can write back. The duration end is left out
    // because it may rightly lie in the future. With now at 10:00, a first-shown time of 12:00
    // becomes 10:00 and a last-bought time of 09:00 stays.
    for (app::DateTime* time : {&_firstShownTime, &_lastShownCompletelyTime, &_lastBoughtTime}) {
        if (*time > now) {
            *time = now;
            moved = true;
        }
    }
    // The store is written only when a time moved, so a call that finds nothing ahead of now costs
    // no save.
    if (moved) {
        Save(offerId);
    }
    return moved;
}

}  // namespace brevok::OfferSystem
