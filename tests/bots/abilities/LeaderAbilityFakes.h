// Fakes of the bots' view of the leader abilities: a cooldown timer on the test's scaled time and
// a service that records every request and, when it accepts one, restarts the owner's cooldown as
// the real service does.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "app/types/ESkillType.h"
#include "app/types/PlayerType.h"
#include "bots/abilities/IBotAbilityCooldownTimer.h"
#include "bots/abilities/IBotLeaderAbilityService.h"

namespace bots_testing {

// The test's scaled time in seconds.
using Now = std::function<double()>;

inline std::size_t Slot(app::PlayerType owner) {
    return static_cast<std::size_t>(owner);
}

class FakeAbilityCooldownTimer final : public brevok::Bots::IBotAbilityCooldownTimer {
public:
    explicit FakeAbilityCooldownTimer(Now now) : _now(std::move(now)) {}

    // Starts (or restarts) the owner's cooldown of seconds and raises TimerStarted.
    void Start(app::PlayerType owner, double seconds) {
        _ends[Slot(owner)] = _now() + seconds;
        _has[Slot(owner)] = true;
        TimerStarted.Invoke(owner);
    }

    bool TryGetTimerProgress(app::PlayerType owner, float& timeLeft, bool& isExpired) const override {
        if (!_has[Slot(owner)]) {
            timeLeft = 0.0f;
            isExpired = true;
            return false;
        }
        timeLeft = static_cast<float>(std::max(0.0, _ends[Slot(owner)] - _now()));
        isExpired = timeLeft <= 0.0f;
        return true;
    }

private:
    Now _now;
    std::array<double, 9> _ends{};
    std::array<bool, 9> _has{};
};

class FakeLeaderAbilityService final : public brevok::Bots::IBotLeaderAbilityService {
public:
    struct Request {
        app::PlayerType Owner;
        app::ESkillType Skill;
        double Time;
    };

    FakeLeaderAbilityService(Now now, FakeAbilityCooldownTimer& timer)
        : _now(std::move(now)), _timer(timer) {}

    void SetAbility(app::PlayerType owner, app::ESkillType skill) { _abilities[Slot(owner)] = skill; }

    [[nodiscard]] app::ESkillType GetLeaderAbilityType(app::PlayerType owner) const override {
        return _abilities[Slot(owner)];
    }
    [[nodiscard]] bool HasAbility(app::PlayerType owner, app::ESkillType skill) const override {
        return skill != app::ESkillType::NONE && _abilities[Slot(owner)] == skill;
    }
    [[nodiscard]] bool CanRequestAbility(app::PlayerType owner, app::ESkillType skill) const override {
        return CanRequest && HasAbility(owner, skill);
    }
    bool TryRequestAbility(app::PlayerType owner, app::ESkillType skill) override {
        Requests.push_back({owner, skill, _now()});
        if (!Accepts || !CanRequestAbility(owner, skill)) {
            return false;
        }
        AbilityRequested.Invoke(owner, skill);
        _timer.Start(owner, Cooldown);
        return true;
    }

    bool CanRequest = true;
    bool Accepts = true;
    // The cooldown an accepted request starts.
    double Cooldown = 30.0;
    std::vector<Request> Requests;

private:
    Now _now;
    FakeAbilityCooldownTimer& _timer;
    std::array<app::ESkillType, 9> _abilities{};
};

}  // namespace bots_testing
