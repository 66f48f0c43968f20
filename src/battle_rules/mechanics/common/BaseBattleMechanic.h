// What every mechanic service shares: which stages of the loaded level carry the mechanic (cached
// at load), one logic per carrier of the stage being played, and the level and battle events handed
// on to those logics. A derived service says what a carrier is (ContainsMechanic) and makes the
// logics (CreateLogics). Main thread only.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle_rules/mechanics/common/IBattleMechanicLogic.h"
#include "battle_rules/mechanics/common/IBattleMechanicService.h"

namespace brevok::Gameplays::BattleMechanics {

template <class TLogic>
class BaseBattleMechanic : public IBattleMechanicService {
public:
    using Logic = TLogic;

    // The logics go without Dispose: the level they were subscribed to is gone by then, or goes
    // with the same container.
    ~BaseBattleMechanic() override = default;

    [[nodiscard]] bool IsActive() const override { return !_logics.empty(); }

    [[nodiscard]] bool IsActiveOnStage(const Stage& stage) override {
        if (const auto found = _stagePresenceCache.find(&stage); found != _stagePresenceCache.end()) {
            return found->second;
        }
        const bool contains = ContainsMechanic(stage);
        _stagePresenceCache[&stage] = contains;
        return contains;
    }

    void LevelLoaded(const std::string& /*levelId*/, LevelInfo& levelInfo) override {
        _stagePresenceCache.clear();
        for (int i = 0; i < levelInfo.StagesCount(); ++i) {
            const Stage& stage = levelInfo.GetStage(i);
            _stagePresenceCache[&stage] = ContainsMechanic(stage);
        }
        DisposeLogics();
        if (Stage* current = levelInfo.CurrentStage()) {
            _logics = CreateLogics(*current);
        }
    }

    void LevelUnloaded(const std::string& /*levelId*/, LevelInfo& /*levelInfo*/) override {
        DisposeLogics();
        _stagePresenceCache.clear();
    }

    void LevelChanged(const std::string& /*levelId*/, LevelInfo& /*levelInfo*/) override {
        for (const std::unique_ptr<TLogic>& logic : _logics) {
            logic->Initialize();
        }
    }

    void GameStarted() override {
        _isGameStarted = true;
        for (const std::unique_ptr<TLogic>& logic : _logics) {
            logic->GameStarted();
        }
    }

    void GameStopped() override {
        _isGameStarted = false;
        for (const std::unique_ptr<TLogic>& logic : _logics) {
            logic->GameStopped();
        }
    }

protected:
    [[nodiscard]] bool IsGameStarted() const { return _isGameStarted; }
    [[nodiscard]] std::span<const std::unique_ptr<TLogic>> Logics() const { return _logics; }

    virtual void DisposeLogics() {
        _isGameStarted = false;
        for (const std::unique_ptr<TLogic>& logic : _logics) {
            logic->Dispose();
        }
        _logics.clear();
    }
    // The logics of the stage, one per carrier.
    [[nodiscard]] virtual std::vector<std::unique_ptr<TLogic>> CreateLogics(Stage& stage) = 0;
    [[nodiscard]] virtual bool ContainsMechanic(const Stage& stage) const = 0;

private:
    bool _isGameStarted = false;
    std::unordered_map<const Stage*, bool> _stagePresenceCache;
    std::vector<std::unique_ptr<TLogic>> _logics;
};

}  // namespace brevok::Gameplays::BattleMechanics
