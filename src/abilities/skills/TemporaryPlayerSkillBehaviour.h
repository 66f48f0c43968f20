// The per-owner variant of the timed skills: an effect that times an owner rather than a target.
// TryAddAffected starts the owner's countdown of its skill's duration (an owner already counting
// down keeps its countdown); each frame's scaled time counts it down and at 0 the skill undoes its
// effect (InternalRemoveAffected). Removing the owner's skill forgets its duration only: a running
// countdown goes on. Allocates nothing. Main thread only.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "abilities/skills/BaseSkillBehaviour.h"
#include "app/types/PlayerTypeExtensions.h"
#include "platform/core/Clock.h"
#include "platform/di/Hooks.h"

namespace brevok::Skills {

template <class T>
class TemporaryPlayerSkillBehaviour : public BaseSkillBehaviour<T>, public platform::di::ITickable {
public:
    explicit TemporaryPlayerSkillBehaviour(platform::Clock& clock) : _clock(clock) {
        _affectedPlayers.reserve(app::PlayerTypeExtensions::PLAYERS_COUNT);
    }

    void Tick() override {
        const float deltaTime = _clock.DeltaTime();
        for (std::size_t i = _affectedPlayers.size(); i-- > 0;) {
            if (i >= _affectedPlayers.size()) {
                continue;
            }
            const app::PlayerType owner = _affectedPlayers[i];
            std::optional<float>& estimate = EstimateImpact[OwnerIndex(owner)];
            *estimate -= deltaTime;
            if (*estimate <= 0.0f) {
                RemoveAffected(owner);
            }
        }
    }

    // The seconds left of the owner's effect; none when it has none.
    [[nodiscard]] std::optional<float> EstimateOf(app::PlayerType owner) const {
        return EstimateImpact[OwnerIndex(owner)];
    }

protected:
    virtual void InternalRemoveAffected(app::PlayerType playerType) = 0;

    void InternalApply(app::PlayerType owner, int level) override {
        _impactDuration[OwnerIndex(owner)] = this->SkillConfig->GetDuration(level);
    }
    void InternalRemove(app::PlayerType owner) override { _impactDuration[OwnerIndex(owner)] = 0.0f; }

    // True when the owner's countdown started now; false when one was running (it is not restarted).
    bool TryAddAffected(app::PlayerType playerType) {
        if (std::find(_affectedPlayers.begin(), _affectedPlayers.end(), playerType) != _affectedPlayers.end()) {
            return false;
        }
        _affectedPlayers.push_back(playerType);
        EstimateImpact[OwnerIndex(playerType)] = _impactDuration[OwnerIndex(playerType)];
        return true;
    }
    // Ends the owner's countdown and undoes its effect; nothing when it has none.
    void RemoveAffected(app::PlayerType playerType) {
        const auto found = std::find(_affectedPlayers.begin(), _affectedPlayers.end(), playerType);
        if (found == _affectedPlayers.end()) {
            return;
        }
        _affectedPlayers.erase(found);
        EstimateImpact[OwnerIndex(playerType)].reset();
        InternalRemoveAffected(playerType);
    }

    // The seconds left per owner.
    std::array<std::optional<float>, app::PlayerTypeExtensions::PLAYERS_COUNT> EstimateImpact{};

private:
    platform::Clock& _clock;
    std::vector<app::PlayerType> _affectedPlayers;
    std::array<float, app::PlayerTypeExtensions::PLAYERS_COUNT> _impactDuration{};
};

}  // namespace brevok::Skills
