// The four saved local times of one offer. Each setter assigns, then saves all four under
// "offer.offer_definition.<id>.<name>" as the saved date text; a missing or unreadable text
// reads as the minimum date.
#pragma once

#include <string>

#include "app/time/DateTime.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::OfferSystem {

class OfferTimeDefinition {
public:
    explicit OfferTimeDefinition(platform::ISettingsStore& store) : _store(&store) {}

    [[nodiscard]] const app::DateTime& LastShownCompletelyTime() const { return _lastShownCompletelyTime; }
    [[nodiscard]] const app::DateTime& FirstShownTime() const { return _firstShownTime; }
    [[nodiscard]] const app::DateTime& LastBoughtTime() const { return _lastBoughtTime; }
    [[nodiscard]] const app::DateTime& DurationEndTime() const { return _durationEndTime; }

    void Load(const std::string& offerId);
    void Save(const std::string& offerId) const;
    void SetFirstShownTime(const std::string& offerId, const app::DateTime& time);
    void SetLastShownCompletelyTime(const std::string& offerId, const app::DateTime& time);
    void SetLastBoughtTime(const std::string& offerId, const app::DateTime& time);
    void SetDurationEndTime(const std::string& offerId, const app::DateTime& time);
    // All four back to the minimum date, saved.
    void Reset(const std::string& offerId);

    // A clock set back leaves saved times ahead of now: the first-shown, last-shown and
    // last-bought times later than now become now and are saved (the album's duration end is
    // kept). True when one moved.
    bool ClampToNow(const std::string& offerId, const app::DateTime& now);

    [[nodiscard]] static std::string Key(const std::string& offerId, const char* name);

private:
    platform::ISettingsStore* _store;
    app::DateTime _lastShownCompletelyTime;
    app::DateTime _firstShownTime;
    app::DateTime _lastBoughtTime;
    app::DateTime _durationEndTime;
};

}  // namespace brevok::OfferSystem
