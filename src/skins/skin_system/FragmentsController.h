// Fragments of each card skin: "skin_fragments_<id>" (owned now) and "skin_savings_fragments_<id>"
// (ever received) ints, written at every change; the count never goes below zero.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "skins/skin_system/SkinsAnalytics.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Skins {

class FragmentsStorage final {
public:
    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit FragmentsStorage(platform::ISettingsStore& store) : _store(store) {}

    [[nodiscard]] int GetFragmentsFor(std::string_view skinId, int defaultValue) const;
    [[nodiscard]] int GetFragmentsSavingsFor(std::string_view skinId, int defaultValue) const;
    void SetFragmentsFor(std::string_view skinId, int amount);
    void SetFragmentsSavingsFor(std::string_view skinId, int amount);

private:
    // Builds the key in a reused buffer, so reads in queries do not allocate.
    const std::string& Key(std::string_view prefix, std::string_view skinId) const;

    platform::ISettingsStore& _store;
    mutable std::string _key;
};

class FragmentsController final {
public:
    using Inject = platform::di::Inject<FragmentsStorage&, SkinsAnalytics&>;
    FragmentsController(FragmentsStorage& storage, SkinsAnalytics& analytics)
        : _storage(storage), _analytics(analytics) {}
    FragmentsController(const FragmentsController&) = delete;
    FragmentsController& operator=(const FragmentsController&) = delete;

    [[nodiscard]] int GetFragmentsAmountFor(std::string_view skinId, int defaultValue = 0) const {
        return _storage.GetFragmentsFor(skinId, defaultValue);
    }
    [[nodiscard]] int GetFragmentsSavingAmountFor(std::string_view skinId, int defaultValue = 0) const {
        return _storage.GetFragmentsSavingsFor(skinId, defaultValue);
    }
    [[nodiscard]] bool IsEnough(std::string_view skinId, int amount) const {
        return GetFragmentsAmountFor(skinId, 0) >= amount;
    }
    // Adds fragments and reports them; false for a negative amount (warned) or no change.
    bool TryEarnFor(const Quenby::SkinSystem::Skin& skin, int amount, std::string_view reason, int cost,
                    std::string_view placement);
    // Takes fragments and reports them; false for a negative amount, too few fragments or no change.
    bool TrySpendFor(const Quenby::SkinSystem::Skin& skin, int amount, std::string_view reason,
                     std::string_view placement);

    // Raised with the skin and its new count after every change.
    platform::Event<const Quenby::SkinSystem::Skin&, int> Changed;

private:
    bool Set(const Quenby::SkinSystem::Skin& skin, int amount);

    FragmentsStorage& _storage;
    SkinsAnalytics& _analytics;
};

}  // namespace brevok::Skins
