// The configuration records of the bots' openings: a profile of weighted debut presets, each preset
// an ordered list of steps. Read only at run time; owned by the debuts catalogue.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform::di {
class Container;
}

namespace brevok::Bots {

class IDebutStepAction;

// The base of the six step configs.
class BaseDebutStepActionConfig {
public:
    virtual ~BaseDebutStepActionConfig() = default;

    bool _abortWhenAttacked = true;
    [[nodiscard]] bool AbortWhenAttacked() const { return _abortWhenAttacked; }

    // A fresh action for one run of the step, built through the container so that its services are
    // injected, and handed this config (which must outlive it).
    [[nodiscard]] virtual std::unique_ptr<IDebutStepAction> CreateLogic(
        platform::di::Container& instantiator) const = 0;
};

class BotDebutPresetConfig {
public:
    std::string Id;
    bool _isEnabled = true;
    std::vector<std::unique_ptr<BaseDebutStepActionConfig>> _steps;

    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] const std::vector<std::unique_ptr<BaseDebutStepActionConfig>>& Steps() const {
        return _steps;
    }
};

class BotDebutProfileConfig {
public:
    struct WeightedDebutEntry {
        // May be null.
        const BotDebutPresetConfig* _preset = nullptr;
        int _weight = 0;
        [[nodiscard]] const BotDebutPresetConfig* Preset() const { return _preset; }
        [[nodiscard]] int Weight() const { return _weight; }
    };

    std::string Id;
    std::vector<WeightedDebutEntry> _entries;
    [[nodiscard]] const std::vector<WeightedDebutEntry>& Entries() const { return _entries; }
};

// Every debut preset and profile of the game.
class BotDebutsConfig {
public:
    std::vector<std::unique_ptr<BotDebutPresetConfig>> Presets;
    std::vector<std::unique_ptr<BotDebutProfileConfig>> Profiles;

    [[nodiscard]] const BotDebutPresetConfig* FindPreset(const std::string& id) const;
    [[nodiscard]] const BotDebutProfileConfig* FindProfile(const std::string& id) const;
};

}  // namespace brevok::Bots
