// The reinforcement offer as the completion check sees it, and the region race's win hook. Until
// those features exist the game binds the "nothing" forms below: no offer is ever made (a loss is a
// loss) and a win moves no race.
#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class IFightersReinforcement {
public:
    virtual ~IFightersReinforcement() = default;
    [[nodiscard]] virtual bool IsOnShowing() const = 0;
    [[nodiscard]] virtual bool IsOnSpawning() const = 0;
    // False when no offer may be made; otherwise shows it and later reports whether it was called.
    virtual bool TryCallReinforcement(std::function<void(bool called)> onResult) = 0;
    // Reinforcements called in the current battle; an offer that cannot count answers 0.
    [[nodiscard]] virtual int RequestsCount() const { return 0; }

    // The offer began to show (game time stopped) / was hidden.
    platform::Event<> ViewStarted;
    platform::Event<> ViewEnded;
};

class IRegionRushProvider {
public:
    virtual ~IRegionRushProvider() = default;
    virtual void OnWin() = 0;
};

class NoFightersReinforcement final : public IFightersReinforcement {
public:
    using Interfaces = platform::di::Interfaces<IFightersReinforcement>;
    using Inject = platform::di::Inject<>;
    [[nodiscard]] bool IsOnShowing() const override { return false; }
    [[nodiscard]] bool IsOnSpawning() const override { return false; }
    bool TryCallReinforcement(std::function<void(bool)>) override { return false; }
};

class NoRegionRush final : public IRegionRushProvider {
public:
    using Interfaces = platform::di::Interfaces<IRegionRushProvider>;
    using Inject = platform::di::Inject<>;
    void OnWin() override {}
};

}  // namespace brevok::Gameplays
