// The rule that decides a battle and the runtime that keeps its state while the battle runs, split
// so that a rule only reads. Skirmish (eliminate every bot) is the default objective.
#pragma once

#include <string_view>

#include "battle/forces/ForcesBalance.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

enum class ECombatObjectiveType { NONE = 0, SKIRMISH = 10, BATTLE_ROYAL = 20, GOLD_RUSH = 30, DOMINATION = 40, CAPITAL = 50 };

enum class CombatObjectiveOutcome { None = 0, Win = 10, Lose = 20 };

// The type's member name ("SKIRMISH"); "NONE" for a value outside the enumeration.
[[nodiscard]] inline std::string_view CombatObjectiveTypeName(ECombatObjectiveType type) {
    switch (type) {
        case ECombatObjectiveType::SKIRMISH:
            return "SKIRMISH";
        case ECombatObjectiveType::BATTLE_ROYAL:
            return "BATTLE_ROYAL";
        case ECombatObjectiveType::GOLD_RUSH:
            return "GOLD_RUSH";
        case ECombatObjectiveType::DOMINATION:
            return "DOMINATION";
        case ECombatObjectiveType::CAPITAL:
            return "CAPITAL";
        case ECombatObjectiveType::NONE:
            break;
    }
    return "NONE";
}

// The type with that member name; false (type unchanged) for any other text.
[[nodiscard]] inline bool TryParseCombatObjectiveType(std::string_view name, ECombatObjectiveType& type) {
    for (const ECombatObjectiveType candidate :
         {ECombatObjectiveType::NONE, ECombatObjectiveType::SKIRMISH, ECombatObjectiveType::BATTLE_ROYAL,
          ECombatObjectiveType::GOLD_RUSH, ECombatObjectiveType::DOMINATION, ECombatObjectiveType::CAPITAL}) {
        if (CombatObjectiveTypeName(candidate) == name) {
            type = candidate;
            return true;
        }
    }
    return false;
}

struct CombatObjectiveResult {
    CombatObjectiveOutcome Outcome = CombatObjectiveOutcome::None;
    // A loss that no reinforcement can turn (the player's capital fallen, a rival's target reached):
    // the completion check declares it at once, without the reinforcement offer.
    bool IsFinal = false;

    [[nodiscard]] bool IsCompleted() const { return Outcome != CombatObjectiveOutcome::None; }
    [[nodiscard]] bool IsWin() const { return Outcome == CombatObjectiveOutcome::Win; }
    [[nodiscard]] bool IsLose() const { return Outcome == CombatObjectiveOutcome::Lose; }

    static CombatObjectiveResult None() { return {CombatObjectiveOutcome::None}; }
    static CombatObjectiveResult Win() { return {CombatObjectiveOutcome::Win}; }
    static CombatObjectiveResult Lose() { return {CombatObjectiveOutcome::Lose}; }
    static CombatObjectiveResult FinalLose() { return {CombatObjectiveOutcome::Lose, true}; }
};

class ICombatObjectiveRule {
public:
    virtual ~ICombatObjectiveRule() = default;
    [[nodiscard]] virtual ECombatObjectiveType Type() const = 0;
    [[nodiscard]] virtual CombatObjectiveResult Evaluate() = 0;
};

class ICombatObjectiveRuntime {
public:
    virtual ~ICombatObjectiveRuntime() = default;
    [[nodiscard]] virtual ECombatObjectiveType Type() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

class BaseCombatObjectiveRule : public ICombatObjectiveRule {
public:
    explicit BaseCombatObjectiveRule(ForcesBalance& forcesBalance) : _forcesBalance(forcesBalance) {}

    // Bots are asked first, so a frame in which the last bot and the player both go is a win.
    [[nodiscard]] CombatObjectiveResult Evaluate() override {
        if (!_forcesBalance.IsAnyBotAlive()) {
            return CombatObjectiveResult::Win();
        }
        if (!_forcesBalance.IsPlayerAlive(app::PlayerType::Player)) {
            return CombatObjectiveResult::Lose();
        }
        return CombatObjectiveResult::None();
    }

protected:
    ForcesBalance& _forcesBalance;
};

class BaseCombatObjectiveRuntime : public ICombatObjectiveRuntime {
public:
    explicit BaseCombatObjectiveRuntime(ECombatObjectiveType type) : _type(type) {}

    [[nodiscard]] ECombatObjectiveType Type() const override { return _type; }
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    void Activate() override {
        _isActive = true;
        OnActivate();
    }
    void Deactivate() override {
        _isActive = false;
        OnDeactivate();
    }

protected:
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;

private:
    ECombatObjectiveType _type;
    bool _isActive = false;
};

class SkirmishObjectiveRule final : public BaseCombatObjectiveRule {
public:
    using Interfaces = platform::di::Interfaces<ICombatObjectiveRule>;
    using Inject = platform::di::Inject<ForcesBalance&>;
    explicit SkirmishObjectiveRule(ForcesBalance& forcesBalance) : BaseCombatObjectiveRule(forcesBalance) {}
    [[nodiscard]] ECombatObjectiveType Type() const override { return ECombatObjectiveType::SKIRMISH; }
};

class SkirmishObjectiveRuntime final : public BaseCombatObjectiveRuntime {
public:
    using Interfaces = platform::di::Interfaces<ICombatObjectiveRuntime>;
    using Inject = platform::di::Inject<>;
    SkirmishObjectiveRuntime() : BaseCombatObjectiveRuntime(ECombatObjectiveType::SKIRMISH) {}

protected:
    void OnActivate() override {}
    void OnDeactivate() override {}
};

// The objective chosen for the coming battle: an override when set, else the selected type.
class CombatObjectiveRuntimeContext final {
public:
    using Inject = platform::di::Inject<>;
    static constexpr ECombatObjectiveType DEFAULT_OBJECTIVE_TYPE = ECombatObjectiveType::SKIRMISH;

    void SetObjectiveType(ECombatObjectiveType type) { _selectedObjectiveType = type; }
    void SetOverrideObjectiveType(ECombatObjectiveType type) { _overrideObjectiveType = type; }
    void ResetToDefault() { _selectedObjectiveType = DEFAULT_OBJECTIVE_TYPE; }
    // NONE when no override is set.
    [[nodiscard]] ECombatObjectiveType OverrideObjectiveType() const { return _overrideObjectiveType; }
    [[nodiscard]] ECombatObjectiveType CurrentObjectiveType() const {
        return _overrideObjectiveType != ECombatObjectiveType::NONE ? _overrideObjectiveType : _selectedObjectiveType;
    }

private:
    ECombatObjectiveType _selectedObjectiveType = DEFAULT_OBJECTIVE_TYPE;
    ECombatObjectiveType _overrideObjectiveType = ECombatObjectiveType::NONE;
};

}  // namespace brevok::Gameplays
