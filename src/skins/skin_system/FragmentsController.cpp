/*
 * Keeps two integers per skin in the settings store, the fragments owned now and the running total
 * of gains. Earning and spending both turn their amount into a new absolute count and pass it to
 * Set, which validates it, writes it and raises Changed. Analytics are reported last, and only
 * when Set accepted the change.
 */
#include "skins/skin_system/FragmentsController.h"

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::Skins {

// The returned reference points at the shared buffer, so it holds only until the next Key call and
// must not be kept. The shared buffer also rules out concurrent calls on one storage.
const std::string& FragmentsStorage::Key(std::string_view prefix, std::string_view skinId) const {
    _key.assign(prefix);
    _key.append(skinId);
    return _key;
}

int FragmentsStorage::GetFragmentsFor(std::string_view skinId, int defaultValue) const {
    return _store.GetInt(Key("skin_fragments_", skinId), defaultValue);
}

int FragmentsStorage::GetFragmentsSavingsFor(std::string_view skinId, int defaultValue) const {
    return _store.GetInt(Key("skin_savings_fragments_", skinId), defaultValue);
}

void FragmentsStorage::SetFragmentsFor(std::string_view skinId, int amount) {
    _store.SetInt(Key("skin_fragments_", skinId), amount);
}

void FragmentsStorage::SetFragmentsSavingsFor(std::string_view skinId, int amount) {
    _store.SetInt(Key("skin_savings_fragments_", skinId), amount);
}

bool FragmentsController::TryEarnFor(const Quenby::SkinSystem::Skin& skin, int amount,
                                     std::string_view reason, int cost, std::string_view placement) {
    if (amount < 0) {
        platform::Log::Warning("FragmentsController", "TryEarnFor",
                               "Fragments log warning: Trying to earn negative amount");
        return false;
    }
    if (!Set(skin, GetFragmentsAmountFor(skin.Id(), 0) + amount)) {
        return false;
    }
    _analytics.TrackSkinFragmentsReceive(skin, amount, GetFragmentsAmountFor(skin.Id(), 0), reason, cost,
                                         placement);
    return true;
}

bool FragmentsController::TrySpendFor(const Quenby::SkinSystem::Skin& skin, int amount,
                                      std::string_view reason, std::string_view placement) {
    if (amount < 0) {
        platform::Log::Warning("FragmentsController", "TrySpendFor",
                               "Fragments log warning: Trying to spend negative amount");
        return false;
    }
    // Overspending is caught inside Set: with 5 owned, spending 7 asks for -2, which is refused
    // before anything is written.
    if (!Set(skin, GetFragmentsAmountFor(skin.Id(), 0) - amount)) {
        return false;
    }
    _analytics.TrackSkinFragmentsSpend(skin, amount, GetFragmentsAmountFor(skin.Id(), 0), reason, placement);
    return true;
}

bool FragmentsController::Set(const Quenby::SkinSystem::Skin& skin, int amount) {
    if (amount < 0) {
        platform::Log::Warning("FragmentsController", "Set", "Trying to set incorrect amount");
        return false;
    }
    const int current = GetFragmentsAmountFor(skin.Id(), 0);
    if (amount == current) {
        return false;
    }
    _storage.SetFragmentsFor(skin.Id(), amount);
    // Only a rise feeds the savings total: going from 5 to 8 adds 3, while going from 8 to 2
    // leaves it alone.
    if (amount > current) {
        _storage.SetFragmentsSavingsFor(skin.Id(),
                                        _storage.GetFragmentsSavingsFor(skin.Id(), 0) + (amount - current));
    }
    Changed.Invoke(skin, amount);
    return true;
}

}  // namespace brevok::Skins
