// The kinds the player picked on the pre-battle bonus screen, in the order they were picked, until
// they are activated as the screen hides. Main thread only.
#pragma once

#include <vector>

#include "battle/rewards/EBonusType.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Bonuses {

class PreBattleBonusesActivator;

class PreBattleBonusesService final {
public:
    using Inject = platform::di::Inject<PreBattleBonusesActivator&>;
    explicit PreBattleBonusesService(PreBattleBonusesActivator& activator) : _battleBonusesActivator(activator) {}
    PreBattleBonusesService(const PreBattleBonusesService&) = delete;
    PreBattleBonusesService& operator=(const PreBattleBonusesService&) = delete;

    // Picks the kind (once) and raises Selected, also when it was already picked.
    void Add(EBonusType type);
    void Remove(EBonusType type);
    void Clear() { _selected.clear(); }
    [[nodiscard]] const std::vector<EBonusType>& SelectedTypes() const { return _selected; }
    // Activates the picked kinds in pick order, then forgets them.
    void ActivateAll();

    platform::Event<EBonusType> Selected;

private:
    PreBattleBonusesActivator& _battleBonusesActivator;
    std::vector<EBonusType> _selected;
};

}  // namespace brevok::Bonuses
