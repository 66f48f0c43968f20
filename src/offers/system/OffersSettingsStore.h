// The offers' view of the settings store. Values pass straight through; commits pass through too,
// except while a registered purchase is being announced: the purchase registry commits the record
// together with the grant after its announcement, so the offers' writes for that purchase (states,
// times, counters) land in that one commit and a crash keeps all of them or none.
#pragma once

#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::OfferSystem {

class OffersSettingsStore final : public platform::ISettingsStore {
public:
    // Holds commits for as long as it lives; holds nest.
    class CommitHold {
    public:
        explicit CommitHold(OffersSettingsStore& store) : _store(store) { ++_store._holds; }
        ~CommitHold() { --_store._holds; }
        CommitHold(const CommitHold&) = delete;
        CommitHold& operator=(const CommitHold&) = delete;

    private:
        OffersSettingsStore& _store;
    };

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit OffersSettingsStore(platform::ISettingsStore& store) : _store(store) {}
    OffersSettingsStore(const OffersSettingsStore&) = delete;
    OffersSettingsStore& operator=(const OffersSettingsStore&) = delete;

    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const override {
        return _store.GetInt(key, defaultValue);
    }
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return _store.GetFloat(key, defaultValue);
    }
    [[nodiscard]] std::string GetString(std::string_view key,
                                        std::string_view defaultValue = {}) const override {
        return _store.GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override { _store.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { _store.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { _store.SetString(key, value); }
    [[nodiscard]] bool HasKey(std::string_view key) const override { return _store.HasKey(key); }
    void DeleteKey(std::string_view key) override { _store.DeleteKey(key); }
    void DeleteAll() override { _store.DeleteAll(); }
    // Commits, unless a hold is taken (the holder's own commit follows).
    void Save() override;
    void Flush() override;

    [[nodiscard]] bool IsHeld() const { return _holds > 0; }

private:
    platform::ISettingsStore& _store;
    int _holds = 0;
};

}  // namespace brevok::OfferSystem
