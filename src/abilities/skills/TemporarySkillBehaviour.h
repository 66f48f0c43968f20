// The timed skills' common part: an effect on a target (a building) that a battle event starts for
// a skill owner, with one countdown per target in scaled frame time. The same event on an affected
// target restarts its countdown with the new owner's duration (the target stays listed under the
// owner that affected it first); the effect ends when the countdown runs out, when the owner's
// skill is removed (every target the owner ever affected) or when the level unloads. The skill
// decides what an effect does (InternalRemoveAffected undoes it). Targets are at most the stage's
// buildings; their lists are reserved for that, so effects come and go without allocating. Main
// thread only.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "abilities/skills/BaseSkillBehaviour.h"
#include "app/types/PlayerTypeExtensions.h"
#include "battle/levels/ILevelController.h"
#include "battle/stats/StatImpact.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace brevok::Skills {

template <class T, class D>
class TemporarySkillBehaviour : public BaseSkillBehaviour<T>,
                                public platform::di::IInitializable,
                                public platform::di::ITickable,
                                public platform::di::IDisposable {
public:
    // Room for the targets one stage holds.
    static constexpr std::size_t ReservedTargets = 64;

    TemporarySkillBehaviour(platform::Clock& clock, Gameplays::ILevelController& levelController)
        : _clock(clock), _levelController(levelController) {
        _affectedTargets.reserve(ReservedTargets);
        for (std::vector<D*>& targets : _impactedTypes) {
            targets.reserve(ReservedTargets);
        }
    }

    void Initialize() override {
        // The buildings still exist then; a battle that was not stopped ends its effects here.
        _levelUnloaded = _levelController.LevelUnloaded.Subscribe(
            [this](const std::string&, Gameplays::LevelInfo&) { RemoveAll(); });
        SubscribeSpecific();
    }
    // Counts every affected target down by the frame's scaled time; those that reach 0 end.
    void Tick() override {
        const float deltaTime = _clock.DeltaTime();
        for (std::size_t i = _affectedTargets.size(); i-- > 0;) {
            if (i >= _affectedTargets.size()) {
                continue;
            }
            AffectedTarget& affected = _affectedTargets[i];
            affected.EstimateImpact -= deltaTime;
            if (affected.EstimateImpact <= 0.0f) {
                RemoveAffected(*affected.Target, false);
            }
        }
    }
    // Unsubscribes, then ends every effect.
    void Dispose() override {
        UnsubscribeSpecific();
        _levelController.LevelUnloaded.Unsubscribe(_levelUnloaded);
        _levelUnloaded = 0;
        RemoveAll();
    }

    // The seconds left of the target's effect; none when it is not affected.
    [[nodiscard]] std::optional<float> EstimateImpact(const D& target) const {
        const auto found = Find(target);
        return found != _affectedTargets.end() ? std::optional<float>(found->EstimateImpact) : std::nullopt;
    }
    [[nodiscard]] std::size_t AffectedCount() const { return _affectedTargets.size(); }

protected:
    struct AffectedTarget {
        D* Target = nullptr;
        float EstimateImpact = 0.0f;
    };

    // Undoes the target's effect: its countdown ran out or its owner's skill was removed.
    virtual void InternalRemoveAffected(D& affectedTarget) = 0;
    virtual void SubscribeSpecific() {}
    virtual void UnsubscribeSpecific() {}

    void InternalApply(app::PlayerType owner, int level) override {
        const std::size_t index = OwnerIndex(owner);
        Impacts[index] = Gameplays::StatImpact{this->SkillConfig->UpgradeType(), this->SkillConfig->OperationType(),
                                               this->SkillConfig->GetValue(level)};
        _impactDuration[index] = this->SkillConfig->GetDuration(level);
        _impactedTypes[index].clear();
    }
    void InternalRemove(app::PlayerType owner) override {
        const std::size_t index = OwnerIndex(owner);
        for (D* target : _impactedTypes[index]) {
            RemoveAffected(*target, false);
        }
        _impactedTypes[index].clear();
        Impacts[index].reset();
        _impactDuration[index] = 0.0f;
    }

    // Starts the target's countdown with by's duration: true when it was not affected yet (the
    // skill then starts its effect), false when only the countdown restarted.
    bool TryAddAffected(D& affectedTarget, app::PlayerType by) {
        const std::size_t index = OwnerIndex(by);
        const float duration = _impactDuration[index];
        const auto found = Find(affectedTarget);
        if (found != _affectedTargets.end()) {
            _affectedTargets[static_cast<std::size_t>(found - _affectedTargets.begin())].EstimateImpact = duration;
            return false;
        }
        _affectedTargets.push_back({&affectedTarget, duration});
        // Listed once: removing the owner's skill ends it whoever affects it then.
        std::vector<D*>& listed = _impactedTypes[index];
        if (std::find(listed.begin(), listed.end(), &affectedTarget) == listed.end()) {
            listed.push_back(&affectedTarget);
        }
        return true;
    }
    // Ends the target's countdown; unless silent, the skill undoes its effect. Nothing for a target
    // that is not affected.
    void RemoveAffected(D& affectedTarget, bool silent) {
        const auto found = Find(affectedTarget);
        if (found == _affectedTargets.end()) {
            return;
        }
        _affectedTargets.erase(found);
        if (!silent) {
            InternalRemoveAffected(affectedTarget);
        }
    }

    [[nodiscard]] const std::vector<AffectedTarget>& AffectedTargets() const { return _affectedTargets; }

    // The prepared impact per skill owner.
    std::array<std::optional<Gameplays::StatImpact>, app::PlayerTypeExtensions::PLAYERS_COUNT> Impacts{};

private:
    [[nodiscard]] typename std::vector<AffectedTarget>::const_iterator Find(const D& target) const {
        return std::find_if(_affectedTargets.begin(), _affectedTargets.end(),
                            [&target](const AffectedTarget& affected) { return affected.Target == &target; });
    }
    void RemoveAll() {
        while (!_affectedTargets.empty()) {
            RemoveAffected(*_affectedTargets.back().Target, false);
        }
        for (std::vector<D*>& targets : _impactedTypes) {
            targets.clear();
        }
    }

    platform::Clock& _clock;
    Gameplays::ILevelController& _levelController;
    std::vector<AffectedTarget> _affectedTargets;
    // The targets each skill owner has affected since its skill was applied.
    std::array<std::vector<D*>, app::PlayerTypeExtensions::PLAYERS_COUNT> _impactedTypes{};
    std::array<float, app::PlayerTypeExtensions::PLAYERS_COUNT> _impactDuration{};
    platform::SubscriptionId _levelUnloaded = 0;
};

}  // namespace brevok::Skills
