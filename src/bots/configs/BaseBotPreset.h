// A bot's strategy record: which logic version runs it and the settings every version shares. The
// version's own search settings stay as their record (VersionSettings) for that version's preset
// type; the loader has already checked their simulation steps. Ranges are (minimum, maximum).
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "bots/state/SimulationBotPresetData.h"

namespace brevok::Bots {

class BotDebutProfileConfig;

class BaseBotPreset {
public:
    virtual ~BaseBotPreset() = default;

    std::string Id;
    // "V3", "V4" or "V5".
    std::string LogicVersion;
    glm::vec2 _waitTimeBeforeFirstDecisions{0.0f, 0.0f};
    // The openings this preset may play; may be null.
    const BotDebutProfileConfig* _debutProfile = nullptr;
    glm::vec2 _abilityActivationDelay{0.0f, 0.0f};
    bool _isPartialMoveEnabled = false;
    int _fightersInSegment = 10;
    bool _isConsiderGroupToGroupIntersection = false;
    std::shared_ptr<const nlohmann::json> VersionSettings;

    [[nodiscard]] glm::vec2 WaitTimeBeforeFirstDecisions() const { return _waitTimeBeforeFirstDecisions; }
    [[nodiscard]] const BotDebutProfileConfig* DebutProfile() const { return _debutProfile; }
    [[nodiscard]] glm::vec2 AbilityActivationDelay() const { return _abilityActivationDelay; }
    [[nodiscard]] bool IsPartialMoveEnabled() const { return _isPartialMoveEnabled; }
    [[nodiscard]] int FightersInSegment() const { return _fightersInSegment; }
    [[nodiscard]] bool IsConsiderGroupToGroupIntersection() const {
        return _isConsiderGroupToGroupIntersection;
    }
    [[nodiscard]] SimulationBotPresetData SimulationData() const {
        return {_fightersInSegment, _isConsiderGroupToGroupIntersection};
    }
};

}  // namespace brevok::Bots
